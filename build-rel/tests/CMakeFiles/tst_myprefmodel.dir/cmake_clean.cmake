file(REMOVE_RECURSE
  "CMakeFiles/tst_myprefmodel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myprefmodel_autogen.dir/ParseCache.txt"
  "tst_myprefmodel_autogen"
  "CMakeFiles/tst_myprefmodel.dir/model/tst_myprefmodel.cpp.o"
  "CMakeFiles/tst_myprefmodel.dir/model/tst_myprefmodel.cpp.o.d"
  "CMakeFiles/tst_myprefmodel.dir/tst_myprefmodel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myprefmodel.dir/tst_myprefmodel_autogen/mocs_compilation.cpp.o.d"
  "tst_myprefmodel"
  "tst_myprefmodel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myprefmodel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
