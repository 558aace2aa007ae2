file(REMOVE_RECURSE
  "CMakeFiles/tst_bewertungstats_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_bewertungstats_autogen.dir/ParseCache.txt"
  "tst_bewertungstats_autogen"
  "CMakeFiles/tst_bewertungstats.dir/apps/bewertung15_0/tst_bewertungstats.cpp.o"
  "CMakeFiles/tst_bewertungstats.dir/apps/bewertung15_0/tst_bewertungstats.cpp.o.d"
  "CMakeFiles/tst_bewertungstats.dir/tst_bewertungstats_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_bewertungstats.dir/tst_bewertungstats_autogen/mocs_compilation.cpp.o.d"
  "tst_bewertungstats"
  "tst_bewertungstats.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_bewertungstats.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
