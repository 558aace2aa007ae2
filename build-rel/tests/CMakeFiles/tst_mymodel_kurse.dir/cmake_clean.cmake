file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_kurse_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_kurse_autogen.dir/ParseCache.txt"
  "tst_mymodel_kurse_autogen"
  "CMakeFiles/tst_mymodel_kurse.dir/model/tst_mymodel_kurse.cpp.o"
  "CMakeFiles/tst_mymodel_kurse.dir/model/tst_mymodel_kurse.cpp.o.d"
  "CMakeFiles/tst_mymodel_kurse.dir/tst_mymodel_kurse_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_kurse.dir/tst_mymodel_kurse_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_kurse"
  "tst_mymodel_kurse.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_kurse.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
