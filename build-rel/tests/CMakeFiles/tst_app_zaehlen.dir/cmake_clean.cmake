file(REMOVE_RECURSE
  "CMakeFiles/tst_app_zaehlen_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_zaehlen_autogen.dir/ParseCache.txt"
  "tst_app_zaehlen_autogen"
  "CMakeFiles/tst_app_zaehlen.dir/apps/zaehlen/tst_app_zaehlen.cpp.o"
  "CMakeFiles/tst_app_zaehlen.dir/apps/zaehlen/tst_app_zaehlen.cpp.o.d"
  "CMakeFiles/tst_app_zaehlen.dir/tst_app_zaehlen_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_zaehlen.dir/tst_app_zaehlen_autogen/mocs_compilation.cpp.o.d"
  "tst_app_zaehlen"
  "tst_app_zaehlen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_zaehlen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
