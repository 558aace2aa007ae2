file(REMOVE_RECURSE
  "CMakeFiles/tst_app_stundenplan_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_stundenplan_autogen.dir/ParseCache.txt"
  "tst_app_stundenplan_autogen"
  "CMakeFiles/tst_app_stundenplan.dir/apps/stundenplan/tst_app_stundenplan.cpp.o"
  "CMakeFiles/tst_app_stundenplan.dir/apps/stundenplan/tst_app_stundenplan.cpp.o.d"
  "CMakeFiles/tst_app_stundenplan.dir/tst_app_stundenplan_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_stundenplan.dir/tst_app_stundenplan_autogen/mocs_compilation.cpp.o.d"
  "tst_app_stundenplan"
  "tst_app_stundenplan.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_stundenplan.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
