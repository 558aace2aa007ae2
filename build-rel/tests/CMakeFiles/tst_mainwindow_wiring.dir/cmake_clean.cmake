file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_wiring_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_wiring_autogen.dir/ParseCache.txt"
  "tst_mainwindow_wiring_autogen"
  "CMakeFiles/tst_mainwindow_wiring.dir/app/tst_mainwindow_wiring.cpp.o"
  "CMakeFiles/tst_mainwindow_wiring.dir/app/tst_mainwindow_wiring.cpp.o.d"
  "CMakeFiles/tst_mainwindow_wiring.dir/tst_mainwindow_wiring_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_wiring.dir/tst_mainwindow_wiring_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_wiring"
  "tst_mainwindow_wiring.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_wiring.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
