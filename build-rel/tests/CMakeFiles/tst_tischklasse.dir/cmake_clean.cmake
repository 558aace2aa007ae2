file(REMOVE_RECURSE
  "CMakeFiles/tst_tischklasse_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_tischklasse_autogen.dir/ParseCache.txt"
  "tst_tischklasse_autogen"
  "CMakeFiles/tst_tischklasse.dir/desk/tst_tischklasse.cpp.o"
  "CMakeFiles/tst_tischklasse.dir/desk/tst_tischklasse.cpp.o.d"
  "CMakeFiles/tst_tischklasse.dir/tst_tischklasse_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_tischklasse.dir/tst_tischklasse_autogen/mocs_compilation.cpp.o.d"
  "tst_tischklasse"
  "tst_tischklasse.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_tischklasse.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
