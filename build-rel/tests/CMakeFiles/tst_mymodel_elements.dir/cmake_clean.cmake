file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_elements_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_elements_autogen.dir/ParseCache.txt"
  "tst_mymodel_elements_autogen"
  "CMakeFiles/tst_mymodel_elements.dir/model/tst_mymodel_elements.cpp.o"
  "CMakeFiles/tst_mymodel_elements.dir/model/tst_mymodel_elements.cpp.o.d"
  "CMakeFiles/tst_mymodel_elements.dir/tst_mymodel_elements_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_elements.dir/tst_mymodel_elements_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_elements"
  "tst_mymodel_elements.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_elements.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
