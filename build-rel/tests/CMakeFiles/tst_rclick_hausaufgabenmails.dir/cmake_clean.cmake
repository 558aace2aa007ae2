file(REMOVE_RECURSE
  "CMakeFiles/tst_rclick_hausaufgabenmails_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_rclick_hausaufgabenmails_autogen.dir/ParseCache.txt"
  "tst_rclick_hausaufgabenmails_autogen"
  "CMakeFiles/tst_rclick_hausaufgabenmails.dir/apps/hausaufgaben/tst_rclick_hausaufgabenmails.cpp.o"
  "CMakeFiles/tst_rclick_hausaufgabenmails.dir/apps/hausaufgaben/tst_rclick_hausaufgabenmails.cpp.o.d"
  "CMakeFiles/tst_rclick_hausaufgabenmails.dir/tst_rclick_hausaufgabenmails_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_rclick_hausaufgabenmails.dir/tst_rclick_hausaufgabenmails_autogen/mocs_compilation.cpp.o.d"
  "tst_rclick_hausaufgabenmails"
  "tst_rclick_hausaufgabenmails.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_rclick_hausaufgabenmails.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
