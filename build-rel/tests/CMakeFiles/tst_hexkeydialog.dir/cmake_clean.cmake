file(REMOVE_RECURSE
  "CMakeFiles/tst_hexkeydialog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_hexkeydialog_autogen.dir/ParseCache.txt"
  "tst_hexkeydialog_autogen"
  "CMakeFiles/tst_hexkeydialog.dir/settings/tst_hexkeydialog.cpp.o"
  "CMakeFiles/tst_hexkeydialog.dir/settings/tst_hexkeydialog.cpp.o.d"
  "CMakeFiles/tst_hexkeydialog.dir/tst_hexkeydialog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_hexkeydialog.dir/tst_hexkeydialog_autogen/mocs_compilation.cpp.o.d"
  "tst_hexkeydialog"
  "tst_hexkeydialog.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_hexkeydialog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
