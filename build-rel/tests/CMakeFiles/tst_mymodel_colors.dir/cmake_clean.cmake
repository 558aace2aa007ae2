file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_colors_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_colors_autogen.dir/ParseCache.txt"
  "tst_mymodel_colors_autogen"
  "CMakeFiles/tst_mymodel_colors.dir/model/tst_mymodel_colors.cpp.o"
  "CMakeFiles/tst_mymodel_colors.dir/model/tst_mymodel_colors.cpp.o.d"
  "CMakeFiles/tst_mymodel_colors.dir/tst_mymodel_colors_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_colors.dir/tst_mymodel_colors_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_colors"
  "tst_mymodel_colors.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_colors.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
