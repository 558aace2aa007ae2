file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_layout_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_layout_autogen.dir/ParseCache.txt"
  "tst_mymodel_layout_autogen"
  "CMakeFiles/tst_mymodel_layout.dir/model/tst_mymodel_layout.cpp.o"
  "CMakeFiles/tst_mymodel_layout.dir/model/tst_mymodel_layout.cpp.o.d"
  "CMakeFiles/tst_mymodel_layout.dir/tst_mymodel_layout_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_layout.dir/tst_mymodel_layout_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_layout"
  "tst_mymodel_layout.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_layout.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
