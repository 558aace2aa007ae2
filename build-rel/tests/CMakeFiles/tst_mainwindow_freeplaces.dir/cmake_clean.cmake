file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_freeplaces_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_freeplaces_autogen.dir/ParseCache.txt"
  "tst_mainwindow_freeplaces_autogen"
  "CMakeFiles/tst_mainwindow_freeplaces.dir/app/tst_mainwindow_freeplaces.cpp.o"
  "CMakeFiles/tst_mainwindow_freeplaces.dir/app/tst_mainwindow_freeplaces.cpp.o.d"
  "CMakeFiles/tst_mainwindow_freeplaces.dir/tst_mainwindow_freeplaces_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_freeplaces.dir/tst_mainwindow_freeplaces_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_freeplaces"
  "tst_mainwindow_freeplaces.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_freeplaces.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
