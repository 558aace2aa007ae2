file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_zaehlen_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_vorfalledit_zaehlen_autogen.dir/ParseCache.txt"
  "tst_vorfalledit_zaehlen_autogen"
  "CMakeFiles/tst_vorfalledit_zaehlen.dir/apps/zaehlen/tst_vorfalledit_zaehlen.cpp.o"
  "CMakeFiles/tst_vorfalledit_zaehlen.dir/apps/zaehlen/tst_vorfalledit_zaehlen.cpp.o.d"
  "CMakeFiles/tst_vorfalledit_zaehlen.dir/tst_vorfalledit_zaehlen_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_vorfalledit_zaehlen.dir/tst_vorfalledit_zaehlen_autogen/mocs_compilation.cpp.o.d"
  "tst_vorfalledit_zaehlen"
  "tst_vorfalledit_zaehlen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_vorfalledit_zaehlen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
