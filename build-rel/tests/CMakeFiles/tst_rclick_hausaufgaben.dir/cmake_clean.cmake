file(REMOVE_RECURSE
  "CMakeFiles/tst_rclick_hausaufgaben_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_rclick_hausaufgaben_autogen.dir/ParseCache.txt"
  "tst_rclick_hausaufgaben_autogen"
  "CMakeFiles/tst_rclick_hausaufgaben.dir/apps/hausaufgaben/tst_rclick_hausaufgaben.cpp.o"
  "CMakeFiles/tst_rclick_hausaufgaben.dir/apps/hausaufgaben/tst_rclick_hausaufgaben.cpp.o.d"
  "CMakeFiles/tst_rclick_hausaufgaben.dir/tst_rclick_hausaufgaben_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_rclick_hausaufgaben.dir/tst_rclick_hausaufgaben_autogen/mocs_compilation.cpp.o.d"
  "tst_rclick_hausaufgaben"
  "tst_rclick_hausaufgaben.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_rclick_hausaufgaben.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
