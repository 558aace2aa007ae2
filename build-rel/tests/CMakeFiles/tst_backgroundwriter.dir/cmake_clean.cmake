file(REMOVE_RECURSE
  "CMakeFiles/tst_backgroundwriter_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_backgroundwriter_autogen.dir/ParseCache.txt"
  "tst_backgroundwriter_autogen"
  "CMakeFiles/tst_backgroundwriter.dir/model/tst_backgroundwriter.cpp.o"
  "CMakeFiles/tst_backgroundwriter.dir/model/tst_backgroundwriter.cpp.o.d"
  "CMakeFiles/tst_backgroundwriter.dir/tst_backgroundwriter_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_backgroundwriter.dir/tst_backgroundwriter_autogen/mocs_compilation.cpp.o.d"
  "tst_backgroundwriter"
  "tst_backgroundwriter.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_backgroundwriter.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
