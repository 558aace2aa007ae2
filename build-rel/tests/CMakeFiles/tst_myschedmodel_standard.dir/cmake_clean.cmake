file(REMOVE_RECURSE
  "CMakeFiles/tst_myschedmodel_standard_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myschedmodel_standard_autogen.dir/ParseCache.txt"
  "tst_myschedmodel_standard_autogen"
  "CMakeFiles/tst_myschedmodel_standard.dir/model/tst_myschedmodel_standard.cpp.o"
  "CMakeFiles/tst_myschedmodel_standard.dir/model/tst_myschedmodel_standard.cpp.o.d"
  "CMakeFiles/tst_myschedmodel_standard.dir/tst_myschedmodel_standard_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myschedmodel_standard.dir/tst_myschedmodel_standard_autogen/mocs_compilation.cpp.o.d"
  "tst_myschedmodel_standard"
  "tst_myschedmodel_standard.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myschedmodel_standard.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
