file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_termin_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_vorfalledit_termin_autogen.dir/ParseCache.txt"
  "tst_vorfalledit_termin_autogen"
  "CMakeFiles/tst_vorfalledit_termin.dir/apps/stundenplan/tst_vorfalledit_termin.cpp.o"
  "CMakeFiles/tst_vorfalledit_termin.dir/apps/stundenplan/tst_vorfalledit_termin.cpp.o.d"
  "CMakeFiles/tst_vorfalledit_termin.dir/tst_vorfalledit_termin_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_vorfalledit_termin.dir/tst_vorfalledit_termin_autogen/mocs_compilation.cpp.o.d"
  "tst_vorfalledit_termin"
  "tst_vorfalledit_termin.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_vorfalledit_termin.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
