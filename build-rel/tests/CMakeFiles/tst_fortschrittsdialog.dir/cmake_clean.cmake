file(REMOVE_RECURSE
  "CMakeFiles/tst_fortschrittsdialog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_fortschrittsdialog_autogen.dir/ParseCache.txt"
  "tst_fortschrittsdialog_autogen"
  "CMakeFiles/tst_fortschrittsdialog.dir/tst_fortschrittsdialog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_fortschrittsdialog.dir/tst_fortschrittsdialog_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_fortschrittsdialog.dir/widgets/tst_fortschrittsdialog.cpp.o"
  "CMakeFiles/tst_fortschrittsdialog.dir/widgets/tst_fortschrittsdialog.cpp.o.d"
  "tst_fortschrittsdialog"
  "tst_fortschrittsdialog.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_fortschrittsdialog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
