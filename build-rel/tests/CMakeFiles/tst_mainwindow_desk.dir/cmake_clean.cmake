file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_desk_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_desk_autogen.dir/ParseCache.txt"
  "tst_mainwindow_desk_autogen"
  "CMakeFiles/tst_mainwindow_desk.dir/app/tst_mainwindow_desk.cpp.o"
  "CMakeFiles/tst_mainwindow_desk.dir/app/tst_mainwindow_desk.cpp.o.d"
  "CMakeFiles/tst_mainwindow_desk.dir/tst_mainwindow_desk_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_desk.dir/tst_mainwindow_desk_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_desk"
  "tst_mainwindow_desk.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_desk.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
