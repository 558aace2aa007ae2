file(REMOVE_RECURSE
  "CMakeFiles/tafel_anleitung_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_anleitung_autogen.dir/ParseCache.txt"
  "tafel_anleitung_autogen"
  "CMakeFiles/tafel_anleitung.dir/main.cpp.o"
  "CMakeFiles/tafel_anleitung.dir/main.cpp.o.d"
  "CMakeFiles/tafel_anleitung.dir/tafel_anleitung_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_anleitung.dir/tafel_anleitung_autogen/mocs_compilation.cpp.o.d"
  "tafel_anleitung"
  "tafel_anleitung.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_anleitung.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
