file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_positions_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_positions_autogen.dir/ParseCache.txt"
  "tst_mymodel_positions_autogen"
  "CMakeFiles/tst_mymodel_positions.dir/model/tst_mymodel_positions.cpp.o"
  "CMakeFiles/tst_mymodel_positions.dir/model/tst_mymodel_positions.cpp.o.d"
  "CMakeFiles/tst_mymodel_positions.dir/tst_mymodel_positions_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_positions.dir/tst_mymodel_positions_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_positions"
  "tst_mymodel_positions.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_positions.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
