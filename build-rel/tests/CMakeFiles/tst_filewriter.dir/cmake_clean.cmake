file(REMOVE_RECURSE
  "CMakeFiles/tst_filewriter_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_filewriter_autogen.dir/ParseCache.txt"
  "tst_filewriter_autogen"
  "CMakeFiles/tst_filewriter.dir/model/tst_filewriter.cpp.o"
  "CMakeFiles/tst_filewriter.dir/model/tst_filewriter.cpp.o.d"
  "CMakeFiles/tst_filewriter.dir/tst_filewriter_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_filewriter.dir/tst_filewriter_autogen/mocs_compilation.cpp.o.d"
  "tst_filewriter"
  "tst_filewriter.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_filewriter.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
