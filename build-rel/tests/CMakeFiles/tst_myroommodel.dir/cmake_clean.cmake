file(REMOVE_RECURSE
  "CMakeFiles/tst_myroommodel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myroommodel_autogen.dir/ParseCache.txt"
  "tst_myroommodel_autogen"
  "CMakeFiles/tst_myroommodel.dir/model/tst_myroommodel.cpp.o"
  "CMakeFiles/tst_myroommodel.dir/model/tst_myroommodel.cpp.o.d"
  "CMakeFiles/tst_myroommodel.dir/tst_myroommodel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myroommodel.dir/tst_myroommodel_autogen/mocs_compilation.cpp.o.d"
  "tst_myroommodel"
  "tst_myroommodel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myroommodel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
