file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_fotoimport_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_fotoimport_autogen.dir/ParseCache.txt"
  "tst_mainwindow_fotoimport_autogen"
  "CMakeFiles/tst_mainwindow_fotoimport.dir/app/tst_mainwindow_fotoimport.cpp.o"
  "CMakeFiles/tst_mainwindow_fotoimport.dir/app/tst_mainwindow_fotoimport.cpp.o.d"
  "CMakeFiles/tst_mainwindow_fotoimport.dir/tst_mainwindow_fotoimport_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_fotoimport.dir/tst_mainwindow_fotoimport_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_fotoimport"
  "tst_mainwindow_fotoimport.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_fotoimport.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
