file(REMOVE_RECURSE
  "CMakeFiles/tst_widg_zaehlen_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_widg_zaehlen_autogen.dir/ParseCache.txt"
  "tst_widg_zaehlen_autogen"
  "CMakeFiles/tst_widg_zaehlen.dir/apps/zaehlen/tst_widg_zaehlen.cpp.o"
  "CMakeFiles/tst_widg_zaehlen.dir/apps/zaehlen/tst_widg_zaehlen.cpp.o.d"
  "CMakeFiles/tst_widg_zaehlen.dir/tst_widg_zaehlen_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_widg_zaehlen.dir/tst_widg_zaehlen_autogen/mocs_compilation.cpp.o.d"
  "tst_widg_zaehlen"
  "tst_widg_zaehlen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_widg_zaehlen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
