file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_anwesenheit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_vorfalledit_anwesenheit_autogen.dir/ParseCache.txt"
  "tst_vorfalledit_anwesenheit_autogen"
  "CMakeFiles/tst_vorfalledit_anwesenheit.dir/apps/anwesenheit/tst_vorfalledit_anwesenheit.cpp.o"
  "CMakeFiles/tst_vorfalledit_anwesenheit.dir/apps/anwesenheit/tst_vorfalledit_anwesenheit.cpp.o.d"
  "CMakeFiles/tst_vorfalledit_anwesenheit.dir/tst_vorfalledit_anwesenheit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_vorfalledit_anwesenheit.dir/tst_vorfalledit_anwesenheit_autogen/mocs_compilation.cpp.o.d"
  "tst_vorfalledit_anwesenheit"
  "tst_vorfalledit_anwesenheit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_vorfalledit_anwesenheit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
