file(REMOVE_RECURSE
  "CMakeFiles/tst_app_hausaufgaben_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_hausaufgaben_autogen.dir/ParseCache.txt"
  "tst_app_hausaufgaben_autogen"
  "CMakeFiles/tst_app_hausaufgaben.dir/apps/hausaufgaben/tst_app_hausaufgaben.cpp.o"
  "CMakeFiles/tst_app_hausaufgaben.dir/apps/hausaufgaben/tst_app_hausaufgaben.cpp.o.d"
  "CMakeFiles/tst_app_hausaufgaben.dir/tst_app_hausaufgaben_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_hausaufgaben.dir/tst_app_hausaufgaben_autogen/mocs_compilation.cpp.o.d"
  "tst_app_hausaufgaben"
  "tst_app_hausaufgaben.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_hausaufgaben.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
