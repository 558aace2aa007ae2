file(REMOVE_RECURSE
  "CMakeFiles/tst_rclick_anwesenheit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_rclick_anwesenheit_autogen.dir/ParseCache.txt"
  "tst_rclick_anwesenheit_autogen"
  "CMakeFiles/tst_rclick_anwesenheit.dir/apps/anwesenheit/tst_rclick_anwesenheit.cpp.o"
  "CMakeFiles/tst_rclick_anwesenheit.dir/apps/anwesenheit/tst_rclick_anwesenheit.cpp.o.d"
  "CMakeFiles/tst_rclick_anwesenheit.dir/tst_rclick_anwesenheit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_rclick_anwesenheit.dir/tst_rclick_anwesenheit_autogen/mocs_compilation.cpp.o.d"
  "tst_rclick_anwesenheit"
  "tst_rclick_anwesenheit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_rclick_anwesenheit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
