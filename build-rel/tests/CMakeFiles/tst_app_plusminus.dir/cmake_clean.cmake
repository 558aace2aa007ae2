file(REMOVE_RECURSE
  "CMakeFiles/tst_app_plusminus_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_plusminus_autogen.dir/ParseCache.txt"
  "tst_app_plusminus_autogen"
  "CMakeFiles/tst_app_plusminus.dir/apps/plusminus/tst_app_plusminus.cpp.o"
  "CMakeFiles/tst_app_plusminus.dir/apps/plusminus/tst_app_plusminus.cpp.o.d"
  "CMakeFiles/tst_app_plusminus.dir/tst_app_plusminus_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_plusminus.dir/tst_app_plusminus_autogen/mocs_compilation.cpp.o.d"
  "tst_app_plusminus"
  "tst_app_plusminus.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_plusminus.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
