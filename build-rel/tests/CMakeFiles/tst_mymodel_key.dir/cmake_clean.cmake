file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_key_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_key_autogen.dir/ParseCache.txt"
  "tst_mymodel_key_autogen"
  "CMakeFiles/tst_mymodel_key.dir/model/tst_mymodel_key.cpp.o"
  "CMakeFiles/tst_mymodel_key.dir/model/tst_mymodel_key.cpp.o.d"
  "CMakeFiles/tst_mymodel_key.dir/tst_mymodel_key_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_key.dir/tst_mymodel_key_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_key"
  "tst_mymodel_key.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_key.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
