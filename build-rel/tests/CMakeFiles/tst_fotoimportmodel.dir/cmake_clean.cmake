file(REMOVE_RECURSE
  "CMakeFiles/tst_fotoimportmodel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_fotoimportmodel_autogen.dir/ParseCache.txt"
  "tst_fotoimportmodel_autogen"
  "CMakeFiles/tst_fotoimportmodel.dir/import/tst_fotoimportmodel.cpp.o"
  "CMakeFiles/tst_fotoimportmodel.dir/import/tst_fotoimportmodel.cpp.o.d"
  "CMakeFiles/tst_fotoimportmodel.dir/tst_fotoimportmodel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_fotoimportmodel.dir/tst_fotoimportmodel_autogen/mocs_compilation.cpp.o.d"
  "tst_fotoimportmodel"
  "tst_fotoimportmodel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_fotoimportmodel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
