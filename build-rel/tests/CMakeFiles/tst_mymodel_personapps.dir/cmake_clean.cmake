file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_personapps_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_personapps_autogen.dir/ParseCache.txt"
  "tst_mymodel_personapps_autogen"
  "CMakeFiles/tst_mymodel_personapps.dir/model/tst_mymodel_personapps.cpp.o"
  "CMakeFiles/tst_mymodel_personapps.dir/model/tst_mymodel_personapps.cpp.o.d"
  "CMakeFiles/tst_mymodel_personapps.dir/tst_mymodel_personapps_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_personapps.dir/tst_mymodel_personapps_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_personapps"
  "tst_mymodel_personapps.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_personapps.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
