file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_menus_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_menus_autogen.dir/ParseCache.txt"
  "tst_mainwindow_menus_autogen"
  "CMakeFiles/tst_mainwindow_menus.dir/app/tst_mainwindow_menus.cpp.o"
  "CMakeFiles/tst_mainwindow_menus.dir/app/tst_mainwindow_menus.cpp.o.d"
  "CMakeFiles/tst_mainwindow_menus.dir/tst_mainwindow_menus_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_menus.dir/tst_mainwindow_menus_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_menus"
  "tst_mainwindow_menus.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_menus.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
