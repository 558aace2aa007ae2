file(REMOVE_RECURSE
  "CMakeFiles/tst_rclick_bewertung15_0_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_rclick_bewertung15_0_autogen.dir/ParseCache.txt"
  "tst_rclick_bewertung15_0_autogen"
  "CMakeFiles/tst_rclick_bewertung15_0.dir/apps/bewertung15_0/tst_rclick_bewertung15_0.cpp.o"
  "CMakeFiles/tst_rclick_bewertung15_0.dir/apps/bewertung15_0/tst_rclick_bewertung15_0.cpp.o.d"
  "CMakeFiles/tst_rclick_bewertung15_0.dir/tst_rclick_bewertung15_0_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_rclick_bewertung15_0.dir/tst_rclick_bewertung15_0_autogen/mocs_compilation.cpp.o.d"
  "tst_rclick_bewertung15_0"
  "tst_rclick_bewertung15_0.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_rclick_bewertung15_0.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
