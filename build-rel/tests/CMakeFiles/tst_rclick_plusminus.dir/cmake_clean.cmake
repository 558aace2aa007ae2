file(REMOVE_RECURSE
  "CMakeFiles/tst_rclick_plusminus_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_rclick_plusminus_autogen.dir/ParseCache.txt"
  "tst_rclick_plusminus_autogen"
  "CMakeFiles/tst_rclick_plusminus.dir/apps/plusminus/tst_rclick_plusminus.cpp.o"
  "CMakeFiles/tst_rclick_plusminus.dir/apps/plusminus/tst_rclick_plusminus.cpp.o.d"
  "CMakeFiles/tst_rclick_plusminus.dir/tst_rclick_plusminus_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_rclick_plusminus.dir/tst_rclick_plusminus_autogen/mocs_compilation.cpp.o.d"
  "tst_rclick_plusminus"
  "tst_rclick_plusminus.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_rclick_plusminus.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
