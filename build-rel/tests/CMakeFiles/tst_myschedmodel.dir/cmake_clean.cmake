file(REMOVE_RECURSE
  "CMakeFiles/tst_myschedmodel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myschedmodel_autogen.dir/ParseCache.txt"
  "tst_myschedmodel_autogen"
  "CMakeFiles/tst_myschedmodel.dir/model/tst_myschedmodel.cpp.o"
  "CMakeFiles/tst_myschedmodel.dir/model/tst_myschedmodel.cpp.o.d"
  "CMakeFiles/tst_myschedmodel.dir/tst_myschedmodel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myschedmodel.dir/tst_myschedmodel_autogen/mocs_compilation.cpp.o.d"
  "tst_myschedmodel"
  "tst_myschedmodel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myschedmodel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
