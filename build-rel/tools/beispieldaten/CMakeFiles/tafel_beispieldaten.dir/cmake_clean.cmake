file(REMOVE_RECURSE
  "CMakeFiles/tafel_beispieldaten_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_beispieldaten_autogen.dir/ParseCache.txt"
  "tafel_beispieldaten_autogen"
  "CMakeFiles/tafel_beispieldaten.dir/main.cpp.o"
  "CMakeFiles/tafel_beispieldaten.dir/main.cpp.o.d"
  "CMakeFiles/tafel_beispieldaten.dir/tafel_beispieldaten_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_beispieldaten.dir/tafel_beispieldaten_autogen/mocs_compilation.cpp.o.d"
  "tafel_beispieldaten"
  "tafel_beispieldaten.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_beispieldaten.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
