file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_startup_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_startup_autogen.dir/ParseCache.txt"
  "tst_mainwindow_startup_autogen"
  "CMakeFiles/tst_mainwindow_startup.dir/app/tst_mainwindow_startup.cpp.o"
  "CMakeFiles/tst_mainwindow_startup.dir/app/tst_mainwindow_startup.cpp.o.d"
  "CMakeFiles/tst_mainwindow_startup.dir/tst_mainwindow_startup_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_startup.dir/tst_mainwindow_startup_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_startup"
  "tst_mainwindow_startup.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_startup.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
