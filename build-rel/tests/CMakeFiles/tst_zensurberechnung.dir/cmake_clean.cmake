file(REMOVE_RECURSE
  "CMakeFiles/tst_zensurberechnung_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_zensurberechnung_autogen.dir/ParseCache.txt"
  "tst_zensurberechnung_autogen"
  "CMakeFiles/tst_zensurberechnung.dir/apps/zensur/tst_zensurberechnung.cpp.o"
  "CMakeFiles/tst_zensurberechnung.dir/apps/zensur/tst_zensurberechnung.cpp.o.d"
  "CMakeFiles/tst_zensurberechnung.dir/tst_zensurberechnung_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_zensurberechnung.dir/tst_zensurberechnung_autogen/mocs_compilation.cpp.o.d"
  "tst_zensurberechnung"
  "tst_zensurberechnung.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_zensurberechnung.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
