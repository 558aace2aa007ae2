file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_apps_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_apps_autogen.dir/ParseCache.txt"
  "tst_mainwindow_apps_autogen"
  "CMakeFiles/tst_mainwindow_apps.dir/app/tst_mainwindow_apps.cpp.o"
  "CMakeFiles/tst_mainwindow_apps.dir/app/tst_mainwindow_apps.cpp.o.d"
  "CMakeFiles/tst_mainwindow_apps.dir/tst_mainwindow_apps_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_apps.dir/tst_mainwindow_apps_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_apps"
  "tst_mainwindow_apps.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_apps.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
