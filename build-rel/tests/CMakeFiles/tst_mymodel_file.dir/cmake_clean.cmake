file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_file_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_file_autogen.dir/ParseCache.txt"
  "tst_mymodel_file_autogen"
  "CMakeFiles/tst_mymodel_file.dir/model/tst_mymodel_file.cpp.o"
  "CMakeFiles/tst_mymodel_file.dir/model/tst_mymodel_file.cpp.o.d"
  "CMakeFiles/tst_mymodel_file.dir/tst_mymodel_file_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_file.dir/tst_mymodel_file_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_file"
  "tst_mymodel_file.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_file.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
