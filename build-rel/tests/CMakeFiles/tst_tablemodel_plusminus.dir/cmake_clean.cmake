file(REMOVE_RECURSE
  "CMakeFiles/tst_tablemodel_plusminus_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_tablemodel_plusminus_autogen.dir/ParseCache.txt"
  "tst_tablemodel_plusminus_autogen"
  "CMakeFiles/tst_tablemodel_plusminus.dir/apps/plusminus/tst_tablemodel_plusminus.cpp.o"
  "CMakeFiles/tst_tablemodel_plusminus.dir/apps/plusminus/tst_tablemodel_plusminus.cpp.o.d"
  "CMakeFiles/tst_tablemodel_plusminus.dir/tst_tablemodel_plusminus_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_tablemodel_plusminus.dir/tst_tablemodel_plusminus_autogen/mocs_compilation.cpp.o.d"
  "tst_tablemodel_plusminus"
  "tst_tablemodel_plusminus.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_tablemodel_plusminus.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
