file(REMOVE_RECURSE
  "CMakeFiles/tst_app_zensur_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_zensur_autogen.dir/ParseCache.txt"
  "tst_app_zensur_autogen"
  "CMakeFiles/tst_app_zensur.dir/apps/zensur/tst_app_zensur.cpp.o"
  "CMakeFiles/tst_app_zensur.dir/apps/zensur/tst_app_zensur.cpp.o.d"
  "CMakeFiles/tst_app_zensur.dir/tst_app_zensur_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_zensur.dir/tst_app_zensur_autogen/mocs_compilation.cpp.o.d"
  "tst_app_zensur"
  "tst_app_zensur.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_zensur.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
