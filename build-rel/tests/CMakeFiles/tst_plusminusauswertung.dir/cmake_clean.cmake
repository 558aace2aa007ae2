file(REMOVE_RECURSE
  "CMakeFiles/tst_plusminusauswertung_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_plusminusauswertung_autogen.dir/ParseCache.txt"
  "tst_plusminusauswertung_autogen"
  "CMakeFiles/tst_plusminusauswertung.dir/apps/plusminus/tst_plusminusauswertung.cpp.o"
  "CMakeFiles/tst_plusminusauswertung.dir/apps/plusminus/tst_plusminusauswertung.cpp.o.d"
  "CMakeFiles/tst_plusminusauswertung.dir/tst_plusminusauswertung_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_plusminusauswertung.dir/tst_plusminusauswertung_autogen/mocs_compilation.cpp.o.d"
  "tst_plusminusauswertung"
  "tst_plusminusauswertung.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_plusminusauswertung.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
