file(REMOVE_RECURSE
  "CMakeFiles/tst_widg_status_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_widg_status_autogen.dir/ParseCache.txt"
  "tst_widg_status_autogen"
  "CMakeFiles/tst_widg_status.dir/apps/status/tst_widg_status.cpp.o"
  "CMakeFiles/tst_widg_status.dir/apps/status/tst_widg_status.cpp.o.d"
  "CMakeFiles/tst_widg_status.dir/tst_widg_status_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_widg_status.dir/tst_widg_status_autogen/mocs_compilation.cpp.o.d"
  "tst_widg_status"
  "tst_widg_status.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_widg_status.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
