file(REMOVE_RECURSE
  "CMakeFiles/tst_wahlfeld_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_wahlfeld_autogen.dir/ParseCache.txt"
  "tst_wahlfeld_autogen"
  "CMakeFiles/tst_wahlfeld.dir/tst_wahlfeld_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_wahlfeld.dir/tst_wahlfeld_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_wahlfeld.dir/widgets/tst_wahlfeld.cpp.o"
  "CMakeFiles/tst_wahlfeld.dir/widgets/tst_wahlfeld.cpp.o.d"
  "tst_wahlfeld"
  "tst_wahlfeld.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_wahlfeld.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
