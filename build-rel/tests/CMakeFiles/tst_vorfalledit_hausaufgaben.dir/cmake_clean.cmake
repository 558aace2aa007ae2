file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_hausaufgaben_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_vorfalledit_hausaufgaben_autogen.dir/ParseCache.txt"
  "tst_vorfalledit_hausaufgaben_autogen"
  "CMakeFiles/tst_vorfalledit_hausaufgaben.dir/apps/hausaufgaben/tst_vorfalledit_hausaufgaben.cpp.o"
  "CMakeFiles/tst_vorfalledit_hausaufgaben.dir/apps/hausaufgaben/tst_vorfalledit_hausaufgaben.cpp.o.d"
  "CMakeFiles/tst_vorfalledit_hausaufgaben.dir/tst_vorfalledit_hausaufgaben_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_vorfalledit_hausaufgaben.dir/tst_vorfalledit_hausaufgaben_autogen/mocs_compilation.cpp.o.d"
  "tst_vorfalledit_hausaufgaben"
  "tst_vorfalledit_hausaufgaben.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_vorfalledit_hausaufgaben.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
