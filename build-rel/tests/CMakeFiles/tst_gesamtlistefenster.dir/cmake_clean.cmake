file(REMOVE_RECURSE
  "CMakeFiles/tst_gesamtlistefenster_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_gesamtlistefenster_autogen.dir/ParseCache.txt"
  "tst_gesamtlistefenster_autogen"
  "CMakeFiles/tst_gesamtlistefenster.dir/import/tst_gesamtlistefenster.cpp.o"
  "CMakeFiles/tst_gesamtlistefenster.dir/import/tst_gesamtlistefenster.cpp.o.d"
  "CMakeFiles/tst_gesamtlistefenster.dir/tst_gesamtlistefenster_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_gesamtlistefenster.dir/tst_gesamtlistefenster_autogen/mocs_compilation.cpp.o.d"
  "tst_gesamtlistefenster"
  "tst_gesamtlistefenster.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_gesamtlistefenster.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
