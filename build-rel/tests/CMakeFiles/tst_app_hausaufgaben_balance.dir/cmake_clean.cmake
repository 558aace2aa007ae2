file(REMOVE_RECURSE
  "CMakeFiles/tst_app_hausaufgaben_balance_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_hausaufgaben_balance_autogen.dir/ParseCache.txt"
  "tst_app_hausaufgaben_balance_autogen"
  "CMakeFiles/tst_app_hausaufgaben_balance.dir/apps/hausaufgaben/tst_app_hausaufgaben_balance.cpp.o"
  "CMakeFiles/tst_app_hausaufgaben_balance.dir/apps/hausaufgaben/tst_app_hausaufgaben_balance.cpp.o.d"
  "CMakeFiles/tst_app_hausaufgaben_balance.dir/tst_app_hausaufgaben_balance_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_hausaufgaben_balance.dir/tst_app_hausaufgaben_balance_autogen/mocs_compilation.cpp.o.d"
  "tst_app_hausaufgaben_balance"
  "tst_app_hausaufgaben_balance.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_hausaufgaben_balance.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
