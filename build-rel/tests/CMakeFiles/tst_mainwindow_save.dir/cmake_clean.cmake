file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_save_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_save_autogen.dir/ParseCache.txt"
  "tst_mainwindow_save_autogen"
  "CMakeFiles/tst_mainwindow_save.dir/app/tst_mainwindow_save.cpp.o"
  "CMakeFiles/tst_mainwindow_save.dir/app/tst_mainwindow_save.cpp.o.d"
  "CMakeFiles/tst_mainwindow_save.dir/tst_mainwindow_save_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_save.dir/tst_mainwindow_save_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_save"
  "tst_mainwindow_save.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_save.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
