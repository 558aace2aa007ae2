file(REMOVE_RECURSE
  "CMakeFiles/tst_app_bewertung15_0_table_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_bewertung15_0_table_autogen.dir/ParseCache.txt"
  "tst_app_bewertung15_0_table_autogen"
  "CMakeFiles/tst_app_bewertung15_0_table.dir/apps/bewertung15_0/tst_app_bewertung15_0_table.cpp.o"
  "CMakeFiles/tst_app_bewertung15_0_table.dir/apps/bewertung15_0/tst_app_bewertung15_0_table.cpp.o.d"
  "CMakeFiles/tst_app_bewertung15_0_table.dir/tst_app_bewertung15_0_table_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_bewertung15_0_table.dir/tst_app_bewertung15_0_table_autogen/mocs_compilation.cpp.o.d"
  "tst_app_bewertung15_0_table"
  "tst_app_bewertung15_0_table.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_bewertung15_0_table.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
