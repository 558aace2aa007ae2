file(REMOVE_RECURSE
  "CMakeFiles/tst_welcomedialog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_welcomedialog_autogen.dir/ParseCache.txt"
  "tst_welcomedialog_autogen"
  "CMakeFiles/tst_welcomedialog.dir/settings/tst_welcomedialog.cpp.o"
  "CMakeFiles/tst_welcomedialog.dir/settings/tst_welcomedialog.cpp.o.d"
  "CMakeFiles/tst_welcomedialog.dir/tst_welcomedialog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_welcomedialog.dir/tst_welcomedialog_autogen/mocs_compilation.cpp.o.d"
  "tst_welcomedialog"
  "tst_welcomedialog.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_welcomedialog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
