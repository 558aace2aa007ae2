file(REMOVE_RECURSE
  "CMakeFiles/tst_stundenplan_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_stundenplan_autogen.dir/ParseCache.txt"
  "tst_stundenplan_autogen"
  "CMakeFiles/tst_stundenplan.dir/apps/stundenplan/tst_stundenplan.cpp.o"
  "CMakeFiles/tst_stundenplan.dir/apps/stundenplan/tst_stundenplan.cpp.o.d"
  "CMakeFiles/tst_stundenplan.dir/tst_stundenplan_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_stundenplan.dir/tst_stundenplan_autogen/mocs_compilation.cpp.o.d"
  "tst_stundenplan"
  "tst_stundenplan.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_stundenplan.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
