file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_apps_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_apps_autogen.dir/ParseCache.txt"
  "tst_mymodel_apps_autogen"
  "CMakeFiles/tst_mymodel_apps.dir/model/tst_mymodel_apps.cpp.o"
  "CMakeFiles/tst_mymodel_apps.dir/model/tst_mymodel_apps.cpp.o.d"
  "CMakeFiles/tst_mymodel_apps.dir/tst_mymodel_apps_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_apps.dir/tst_mymodel_apps_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_apps"
  "tst_mymodel_apps.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_apps.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
