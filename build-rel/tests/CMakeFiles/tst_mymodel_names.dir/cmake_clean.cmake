file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_names_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_names_autogen.dir/ParseCache.txt"
  "tst_mymodel_names_autogen"
  "CMakeFiles/tst_mymodel_names.dir/model/tst_mymodel_names.cpp.o"
  "CMakeFiles/tst_mymodel_names.dir/model/tst_mymodel_names.cpp.o.d"
  "CMakeFiles/tst_mymodel_names.dir/tst_mymodel_names_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_names.dir/tst_mymodel_names_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_names"
  "tst_mymodel_names.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_names.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
