file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_fulldisk_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_fulldisk_autogen.dir/ParseCache.txt"
  "tst_mainwindow_fulldisk_autogen"
  "CMakeFiles/tst_mainwindow_fulldisk.dir/app/tst_mainwindow_fulldisk.cpp.o"
  "CMakeFiles/tst_mainwindow_fulldisk.dir/app/tst_mainwindow_fulldisk.cpp.o.d"
  "CMakeFiles/tst_mainwindow_fulldisk.dir/tst_mainwindow_fulldisk_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_fulldisk.dir/tst_mainwindow_fulldisk_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_fulldisk"
  "tst_mainwindow_fulldisk.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_fulldisk.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
