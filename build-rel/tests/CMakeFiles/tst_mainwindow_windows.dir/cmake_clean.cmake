file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_windows_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_windows_autogen.dir/ParseCache.txt"
  "tst_mainwindow_windows_autogen"
  "CMakeFiles/tst_mainwindow_windows.dir/app/tst_mainwindow_windows.cpp.o"
  "CMakeFiles/tst_mainwindow_windows.dir/app/tst_mainwindow_windows.cpp.o.d"
  "CMakeFiles/tst_mainwindow_windows.dir/tst_mainwindow_windows_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_windows.dir/tst_mainwindow_windows_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_windows"
  "tst_mainwindow_windows.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_windows.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
