file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_closing_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_closing_autogen.dir/ParseCache.txt"
  "tst_mainwindow_closing_autogen"
  "CMakeFiles/tst_mainwindow_closing.dir/app/tst_mainwindow_closing.cpp.o"
  "CMakeFiles/tst_mainwindow_closing.dir/app/tst_mainwindow_closing.cpp.o.d"
  "CMakeFiles/tst_mainwindow_closing.dir/tst_mainwindow_closing_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_closing.dir/tst_mainwindow_closing_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_closing"
  "tst_mainwindow_closing.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_closing.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
