file(REMOVE_RECURSE
  "CMakeFiles/tst_tablemodel_zaehlen_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_tablemodel_zaehlen_autogen.dir/ParseCache.txt"
  "tst_tablemodel_zaehlen_autogen"
  "CMakeFiles/tst_tablemodel_zaehlen.dir/apps/zaehlen/tst_tablemodel_zaehlen.cpp.o"
  "CMakeFiles/tst_tablemodel_zaehlen.dir/apps/zaehlen/tst_tablemodel_zaehlen.cpp.o.d"
  "CMakeFiles/tst_tablemodel_zaehlen.dir/tst_tablemodel_zaehlen_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_tablemodel_zaehlen.dir/tst_tablemodel_zaehlen_autogen/mocs_compilation.cpp.o.d"
  "tst_tablemodel_zaehlen"
  "tst_tablemodel_zaehlen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_tablemodel_zaehlen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
