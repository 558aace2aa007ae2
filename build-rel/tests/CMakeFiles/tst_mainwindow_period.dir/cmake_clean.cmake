file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_period_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_period_autogen.dir/ParseCache.txt"
  "tst_mainwindow_period_autogen"
  "CMakeFiles/tst_mainwindow_period.dir/app/tst_mainwindow_period.cpp.o"
  "CMakeFiles/tst_mainwindow_period.dir/app/tst_mainwindow_period.cpp.o.d"
  "CMakeFiles/tst_mainwindow_period.dir/tst_mainwindow_period_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_period.dir/tst_mainwindow_period_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_period"
  "tst_mainwindow_period.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_period.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
