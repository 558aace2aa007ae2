file(REMOVE_RECURSE
  "CMakeFiles/tst_contextdialog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_contextdialog_autogen.dir/ParseCache.txt"
  "tst_contextdialog_autogen"
  "CMakeFiles/tst_contextdialog.dir/framework/panels/tst_contextdialog.cpp.o"
  "CMakeFiles/tst_contextdialog.dir/framework/panels/tst_contextdialog.cpp.o.d"
  "CMakeFiles/tst_contextdialog.dir/tst_contextdialog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_contextdialog.dir/tst_contextdialog_autogen/mocs_compilation.cpp.o.d"
  "tst_contextdialog"
  "tst_contextdialog.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_contextdialog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
