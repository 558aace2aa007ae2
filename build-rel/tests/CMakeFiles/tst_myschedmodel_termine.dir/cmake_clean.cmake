file(REMOVE_RECURSE
  "CMakeFiles/tst_myschedmodel_termine_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myschedmodel_termine_autogen.dir/ParseCache.txt"
  "tst_myschedmodel_termine_autogen"
  "CMakeFiles/tst_myschedmodel_termine.dir/model/tst_myschedmodel_termine.cpp.o"
  "CMakeFiles/tst_myschedmodel_termine.dir/model/tst_myschedmodel_termine.cpp.o.d"
  "CMakeFiles/tst_myschedmodel_termine.dir/tst_myschedmodel_termine_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myschedmodel_termine.dir/tst_myschedmodel_termine_autogen/mocs_compilation.cpp.o.d"
  "tst_myschedmodel_termine"
  "tst_myschedmodel_termine.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myschedmodel_termine.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
