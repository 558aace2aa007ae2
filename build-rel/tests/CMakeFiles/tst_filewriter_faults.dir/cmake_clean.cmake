file(REMOVE_RECURSE
  "CMakeFiles/tst_filewriter_faults_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_filewriter_faults_autogen.dir/ParseCache.txt"
  "tst_filewriter_faults_autogen"
  "CMakeFiles/tst_filewriter_faults.dir/model/tst_filewriter_faults.cpp.o"
  "CMakeFiles/tst_filewriter_faults.dir/model/tst_filewriter_faults.cpp.o.d"
  "CMakeFiles/tst_filewriter_faults.dir/tst_filewriter_faults_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_filewriter_faults.dir/tst_filewriter_faults_autogen/mocs_compilation.cpp.o.d"
  "tst_filewriter_faults"
  "tst_filewriter_faults.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_filewriter_faults.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
