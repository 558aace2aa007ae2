file(REMOVE_RECURSE
  "CMakeFiles/tst_aktuellestunde_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_aktuellestunde_autogen.dir/ParseCache.txt"
  "tst_aktuellestunde_autogen"
  "CMakeFiles/tst_aktuellestunde.dir/model/tst_aktuellestunde.cpp.o"
  "CMakeFiles/tst_aktuellestunde.dir/model/tst_aktuellestunde.cpp.o.d"
  "CMakeFiles/tst_aktuellestunde.dir/tst_aktuellestunde_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_aktuellestunde.dir/tst_aktuellestunde_autogen/mocs_compilation.cpp.o.d"
  "tst_aktuellestunde"
  "tst_aktuellestunde.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_aktuellestunde.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
