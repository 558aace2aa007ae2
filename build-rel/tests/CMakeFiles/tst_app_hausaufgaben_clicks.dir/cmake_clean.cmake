file(REMOVE_RECURSE
  "CMakeFiles/tst_app_hausaufgaben_clicks_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_hausaufgaben_clicks_autogen.dir/ParseCache.txt"
  "tst_app_hausaufgaben_clicks_autogen"
  "CMakeFiles/tst_app_hausaufgaben_clicks.dir/apps/hausaufgaben/tst_app_hausaufgaben_clicks.cpp.o"
  "CMakeFiles/tst_app_hausaufgaben_clicks.dir/apps/hausaufgaben/tst_app_hausaufgaben_clicks.cpp.o.d"
  "CMakeFiles/tst_app_hausaufgaben_clicks.dir/tst_app_hausaufgaben_clicks_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_hausaufgaben_clicks.dir/tst_app_hausaufgaben_clicks_autogen/mocs_compilation.cpp.o.d"
  "tst_app_hausaufgaben_clicks"
  "tst_app_hausaufgaben_clicks.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_hausaufgaben_clicks.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
