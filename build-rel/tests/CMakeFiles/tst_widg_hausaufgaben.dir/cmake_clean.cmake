file(REMOVE_RECURSE
  "CMakeFiles/tst_widg_hausaufgaben_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_widg_hausaufgaben_autogen.dir/ParseCache.txt"
  "tst_widg_hausaufgaben_autogen"
  "CMakeFiles/tst_widg_hausaufgaben.dir/apps/hausaufgaben/tst_widg_hausaufgaben.cpp.o"
  "CMakeFiles/tst_widg_hausaufgaben.dir/apps/hausaufgaben/tst_widg_hausaufgaben.cpp.o.d"
  "CMakeFiles/tst_widg_hausaufgaben.dir/tst_widg_hausaufgaben_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_widg_hausaufgaben.dir/tst_widg_hausaufgaben_autogen/mocs_compilation.cpp.o.d"
  "tst_widg_hausaufgaben"
  "tst_widg_hausaufgaben.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_widg_hausaufgaben.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
