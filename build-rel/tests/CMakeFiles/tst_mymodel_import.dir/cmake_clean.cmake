file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_import_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_import_autogen.dir/ParseCache.txt"
  "tst_mymodel_import_autogen"
  "CMakeFiles/tst_mymodel_import.dir/model/tst_mymodel_import.cpp.o"
  "CMakeFiles/tst_mymodel_import.dir/model/tst_mymodel_import.cpp.o.d"
  "CMakeFiles/tst_mymodel_import.dir/tst_mymodel_import_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_import.dir/tst_mymodel_import_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_import"
  "tst_mymodel_import.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_import.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
