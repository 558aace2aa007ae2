file(REMOVE_RECURSE
  "CMakeFiles/tst_mainwindow_autosave_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mainwindow_autosave_autogen.dir/ParseCache.txt"
  "tst_mainwindow_autosave_autogen"
  "CMakeFiles/tst_mainwindow_autosave.dir/app/tst_mainwindow_autosave.cpp.o"
  "CMakeFiles/tst_mainwindow_autosave.dir/app/tst_mainwindow_autosave.cpp.o.d"
  "CMakeFiles/tst_mainwindow_autosave.dir/tst_mainwindow_autosave_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mainwindow_autosave.dir/tst_mainwindow_autosave_autogen/mocs_compilation.cpp.o.d"
  "tst_mainwindow_autosave"
  "tst_mainwindow_autosave.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mainwindow_autosave.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
