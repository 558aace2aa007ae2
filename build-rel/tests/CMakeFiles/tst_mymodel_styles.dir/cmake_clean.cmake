file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_styles_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_styles_autogen.dir/ParseCache.txt"
  "tst_mymodel_styles_autogen"
  "CMakeFiles/tst_mymodel_styles.dir/model/tst_mymodel_styles.cpp.o"
  "CMakeFiles/tst_mymodel_styles.dir/model/tst_mymodel_styles.cpp.o.d"
  "CMakeFiles/tst_mymodel_styles.dir/tst_mymodel_styles_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_styles.dir/tst_mymodel_styles_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_styles"
  "tst_mymodel_styles.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_styles.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
