file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_persons_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_persons_autogen.dir/ParseCache.txt"
  "tst_mymodel_persons_autogen"
  "CMakeFiles/tst_mymodel_persons.dir/model/tst_mymodel_persons.cpp.o"
  "CMakeFiles/tst_mymodel_persons.dir/model/tst_mymodel_persons.cpp.o.d"
  "CMakeFiles/tst_mymodel_persons.dir/tst_mymodel_persons_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_persons.dir/tst_mymodel_persons_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_persons"
  "tst_mymodel_persons.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_persons.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
