file(REMOVE_RECURSE
  "CMakeFiles/tst_widg_plusminus_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_widg_plusminus_autogen.dir/ParseCache.txt"
  "tst_widg_plusminus_autogen"
  "CMakeFiles/tst_widg_plusminus.dir/apps/plusminus/tst_widg_plusminus.cpp.o"
  "CMakeFiles/tst_widg_plusminus.dir/apps/plusminus/tst_widg_plusminus.cpp.o.d"
  "CMakeFiles/tst_widg_plusminus.dir/tst_widg_plusminus_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_widg_plusminus.dir/tst_widg_plusminus_autogen/mocs_compilation.cpp.o.d"
  "tst_widg_plusminus"
  "tst_widg_plusminus.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_widg_plusminus.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
