file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_killedsave_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_killedsave_autogen.dir/ParseCache.txt"
  "tst_mainwindow_killedsave_autogen"
  "CMakeFiles/tst_mainwindow_killedsave.dir/app/tst_mainwindow_killedsave.cpp.o"
  "CMakeFiles/tst_mainwindow_killedsave.dir/app/tst_mainwindow_killedsave.cpp.o.d"
  "CMakeFiles/tst_mainwindow_killedsave.dir/tst_mainwindow_killedsave_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_killedsave.dir/tst_mainwindow_killedsave_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_killedsave"
  "tst_mainwindow_killedsave.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_killedsave.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
