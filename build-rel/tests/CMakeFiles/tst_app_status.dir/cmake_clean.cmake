file(REMOVE_RECURSE
  "CMakeFiles/tst_app_status_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_status_autogen.dir/ParseCache.txt"
  "tst_app_status_autogen"
  "CMakeFiles/tst_app_status.dir/apps/status/tst_app_status.cpp.o"
  "CMakeFiles/tst_app_status.dir/apps/status/tst_app_status.cpp.o.d"
  "CMakeFiles/tst_app_status.dir/tst_app_status_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_status.dir/tst_app_status_autogen/mocs_compilation.cpp.o.d"
  "tst_app_status"
  "tst_app_status.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_status.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
