file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_plusminus_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_vorfalledit_plusminus_autogen.dir/ParseCache.txt"
  "tst_vorfalledit_plusminus_autogen"
  "CMakeFiles/tst_vorfalledit_plusminus.dir/apps/plusminus/tst_vorfalledit_plusminus.cpp.o"
  "CMakeFiles/tst_vorfalledit_plusminus.dir/apps/plusminus/tst_vorfalledit_plusminus.cpp.o.d"
  "CMakeFiles/tst_vorfalledit_plusminus.dir/tst_vorfalledit_plusminus_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_vorfalledit_plusminus.dir/tst_vorfalledit_plusminus_autogen/mocs_compilation.cpp.o.d"
  "tst_vorfalledit_plusminus"
  "tst_vorfalledit_plusminus.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_vorfalledit_plusminus.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
