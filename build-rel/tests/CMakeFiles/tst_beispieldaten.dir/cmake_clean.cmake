file(REMOVE_RECURSE
  "CMakeFiles/tst_beispieldaten_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_beispieldaten_autogen.dir/ParseCache.txt"
  "tst_beispieldaten_autogen"
  "CMakeFiles/tst_beispieldaten.dir/tools/tst_beispieldaten.cpp.o"
  "CMakeFiles/tst_beispieldaten.dir/tools/tst_beispieldaten.cpp.o.d"
  "CMakeFiles/tst_beispieldaten.dir/tst_beispieldaten_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_beispieldaten.dir/tst_beispieldaten_autogen/mocs_compilation.cpp.o.d"
  "tst_beispieldaten"
  "tst_beispieldaten.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_beispieldaten.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
