file(REMOVE_RECURSE
  "CMakeFiles/tst_lockscreenwahlfeld_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_lockscreenwahlfeld_autogen.dir/ParseCache.txt"
  "tst_lockscreenwahlfeld_autogen"
  "CMakeFiles/tst_lockscreenwahlfeld.dir/tst_lockscreenwahlfeld_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_lockscreenwahlfeld.dir/tst_lockscreenwahlfeld_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_lockscreenwahlfeld.dir/widgets/tst_lockscreenwahlfeld.cpp.o"
  "CMakeFiles/tst_lockscreenwahlfeld.dir/widgets/tst_lockscreenwahlfeld.cpp.o.d"
  "tst_lockscreenwahlfeld"
  "tst_lockscreenwahlfeld.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_lockscreenwahlfeld.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
