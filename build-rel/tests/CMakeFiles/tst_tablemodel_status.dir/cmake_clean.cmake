file(REMOVE_RECURSE
  "CMakeFiles/tst_tablemodel_status_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_tablemodel_status_autogen.dir/ParseCache.txt"
  "tst_tablemodel_status_autogen"
  "CMakeFiles/tst_tablemodel_status.dir/apps/status/tst_tablemodel_status.cpp.o"
  "CMakeFiles/tst_tablemodel_status.dir/apps/status/tst_tablemodel_status.cpp.o.d"
  "CMakeFiles/tst_tablemodel_status.dir/tst_tablemodel_status_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_tablemodel_status.dir/tst_tablemodel_status_autogen/mocs_compilation.cpp.o.d"
  "tst_tablemodel_status"
  "tst_tablemodel_status.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_tablemodel_status.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
