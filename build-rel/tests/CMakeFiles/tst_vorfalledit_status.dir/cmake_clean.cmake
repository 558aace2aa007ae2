file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_status_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_vorfalledit_status_autogen.dir/ParseCache.txt"
  "tst_vorfalledit_status_autogen"
  "CMakeFiles/tst_vorfalledit_status.dir/apps/status/tst_vorfalledit_status.cpp.o"
  "CMakeFiles/tst_vorfalledit_status.dir/apps/status/tst_vorfalledit_status.cpp.o.d"
  "CMakeFiles/tst_vorfalledit_status.dir/tst_vorfalledit_status_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_vorfalledit_status.dir/tst_vorfalledit_status_autogen/mocs_compilation.cpp.o.d"
  "tst_vorfalledit_status"
  "tst_vorfalledit_status.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_vorfalledit_status.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
