file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_filechooser_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_filechooser_autogen.dir/ParseCache.txt"
  "tst_mymodel_filechooser_autogen"
  "CMakeFiles/tst_mymodel_filechooser.dir/model/tst_mymodel_filechooser.cpp.o"
  "CMakeFiles/tst_mymodel_filechooser.dir/model/tst_mymodel_filechooser.cpp.o.d"
  "CMakeFiles/tst_mymodel_filechooser.dir/tst_mymodel_filechooser_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_filechooser.dir/tst_mymodel_filechooser_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_filechooser"
  "tst_mymodel_filechooser.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_filechooser.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
