file(REMOVE_RECURSE
  "CMakeFiles/tst_tablemodel_hausaufgaben_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_tablemodel_hausaufgaben_autogen.dir/ParseCache.txt"
  "tst_tablemodel_hausaufgaben_autogen"
  "CMakeFiles/tst_tablemodel_hausaufgaben.dir/apps/hausaufgaben/tst_tablemodel_hausaufgaben.cpp.o"
  "CMakeFiles/tst_tablemodel_hausaufgaben.dir/apps/hausaufgaben/tst_tablemodel_hausaufgaben.cpp.o.d"
  "CMakeFiles/tst_tablemodel_hausaufgaben.dir/tst_tablemodel_hausaufgaben_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_tablemodel_hausaufgaben.dir/tst_tablemodel_hausaufgaben_autogen/mocs_compilation.cpp.o.d"
  "tst_tablemodel_hausaufgaben"
  "tst_tablemodel_hausaufgaben.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_tablemodel_hausaufgaben.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
