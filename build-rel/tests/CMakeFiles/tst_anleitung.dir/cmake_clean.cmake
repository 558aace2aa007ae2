file(REMOVE_RECURSE
  "CMakeFiles/tst_anleitung_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_anleitung_autogen.dir/ParseCache.txt"
  "tst_anleitung_autogen"
  "CMakeFiles/tst_anleitung.dir/tools/tst_anleitung.cpp.o"
  "CMakeFiles/tst_anleitung.dir/tools/tst_anleitung.cpp.o.d"
  "CMakeFiles/tst_anleitung.dir/tst_anleitung_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_anleitung.dir/tst_anleitung_autogen/mocs_compilation.cpp.o.d"
  "tst_anleitung"
  "tst_anleitung.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_anleitung.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
