file(REMOVE_RECURSE
  "CMakeFiles/tst_tablemodel_anwesenheit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_tablemodel_anwesenheit_autogen.dir/ParseCache.txt"
  "tst_tablemodel_anwesenheit_autogen"
  "CMakeFiles/tst_tablemodel_anwesenheit.dir/apps/anwesenheit/tst_tablemodel_anwesenheit.cpp.o"
  "CMakeFiles/tst_tablemodel_anwesenheit.dir/apps/anwesenheit/tst_tablemodel_anwesenheit.cpp.o.d"
  "CMakeFiles/tst_tablemodel_anwesenheit.dir/tst_tablemodel_anwesenheit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_tablemodel_anwesenheit.dir/tst_tablemodel_anwesenheit_autogen/mocs_compilation.cpp.o.d"
  "tst_tablemodel_anwesenheit"
  "tst_tablemodel_anwesenheit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_tablemodel_anwesenheit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
