file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_standardstunde_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_vorfalledit_standardstunde_autogen.dir/ParseCache.txt"
  "tst_vorfalledit_standardstunde_autogen"
  "CMakeFiles/tst_vorfalledit_standardstunde.dir/apps/stundenplan/tst_vorfalledit_standardstunde.cpp.o"
  "CMakeFiles/tst_vorfalledit_standardstunde.dir/apps/stundenplan/tst_vorfalledit_standardstunde.cpp.o.d"
  "CMakeFiles/tst_vorfalledit_standardstunde.dir/tst_vorfalledit_standardstunde_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_vorfalledit_standardstunde.dir/tst_vorfalledit_standardstunde_autogen/mocs_compilation.cpp.o.d"
  "tst_vorfalledit_standardstunde"
  "tst_vorfalledit_standardstunde.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_vorfalledit_standardstunde.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
