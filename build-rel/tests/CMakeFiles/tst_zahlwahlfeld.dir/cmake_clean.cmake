file(REMOVE_RECURSE
  "CMakeFiles/tst_zahlwahlfeld_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_zahlwahlfeld_autogen.dir/ParseCache.txt"
  "tst_zahlwahlfeld_autogen"
  "CMakeFiles/tst_zahlwahlfeld.dir/tst_zahlwahlfeld_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_zahlwahlfeld.dir/tst_zahlwahlfeld_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_zahlwahlfeld.dir/widgets/tst_zahlwahlfeld.cpp.o"
  "CMakeFiles/tst_zahlwahlfeld.dir/widgets/tst_zahlwahlfeld.cpp.o.d"
  "tst_zahlwahlfeld"
  "tst_zahlwahlfeld.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_zahlwahlfeld.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
