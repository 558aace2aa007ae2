file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_pixmaps_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_pixmaps_autogen.dir/ParseCache.txt"
  "tst_mymodel_pixmaps_autogen"
  "CMakeFiles/tst_mymodel_pixmaps.dir/model/tst_mymodel_pixmaps.cpp.o"
  "CMakeFiles/tst_mymodel_pixmaps.dir/model/tst_mymodel_pixmaps.cpp.o.d"
  "CMakeFiles/tst_mymodel_pixmaps.dir/tst_mymodel_pixmaps_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_pixmaps.dir/tst_mymodel_pixmaps_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_pixmaps"
  "tst_mymodel_pixmaps.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_pixmaps.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
