file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_autogen.dir/ParseCache.txt"
  "tst_mymodel_autogen"
  "CMakeFiles/tst_mymodel.dir/model/tst_mymodel.cpp.o"
  "CMakeFiles/tst_mymodel.dir/model/tst_mymodel.cpp.o.d"
  "CMakeFiles/tst_mymodel.dir/tst_mymodel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel.dir/tst_mymodel_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel"
  "tst_mymodel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
