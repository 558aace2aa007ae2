file(REMOVE_RECURSE
  "CMakeFiles/tst_widg_anwesenheit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_widg_anwesenheit_autogen.dir/ParseCache.txt"
  "tst_widg_anwesenheit_autogen"
  "CMakeFiles/tst_widg_anwesenheit.dir/apps/anwesenheit/tst_widg_anwesenheit.cpp.o"
  "CMakeFiles/tst_widg_anwesenheit.dir/apps/anwesenheit/tst_widg_anwesenheit.cpp.o.d"
  "CMakeFiles/tst_widg_anwesenheit.dir/tst_widg_anwesenheit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_widg_anwesenheit.dir/tst_widg_anwesenheit_autogen/mocs_compilation.cpp.o.d"
  "tst_widg_anwesenheit"
  "tst_widg_anwesenheit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_widg_anwesenheit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
