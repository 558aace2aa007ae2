file(REMOVE_RECURSE
  "CMakeFiles/tst_tablemodel_zensur_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_tablemodel_zensur_autogen.dir/ParseCache.txt"
  "tst_tablemodel_zensur_autogen"
  "CMakeFiles/tst_tablemodel_zensur.dir/apps/zensur/tst_tablemodel_zensur.cpp.o"
  "CMakeFiles/tst_tablemodel_zensur.dir/apps/zensur/tst_tablemodel_zensur.cpp.o.d"
  "CMakeFiles/tst_tablemodel_zensur.dir/tst_tablemodel_zensur_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_tablemodel_zensur.dir/tst_tablemodel_zensur_autogen/mocs_compilation.cpp.o.d"
  "tst_tablemodel_zensur"
  "tst_tablemodel_zensur.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_tablemodel_zensur.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
