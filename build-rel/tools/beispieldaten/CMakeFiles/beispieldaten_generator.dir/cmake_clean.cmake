file(REMOVE_RECURSE
  "CMakeFiles/beispieldaten_generator_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/beispieldaten_generator_autogen.dir/ParseCache.txt"
  "beispieldaten_generator_autogen"
  "CMakeFiles/beispieldaten_generator.dir/BeispielDaten.cpp.o"
  "CMakeFiles/beispieldaten_generator.dir/BeispielDaten.cpp.o.d"
  "CMakeFiles/beispieldaten_generator.dir/beispieldaten_generator_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/beispieldaten_generator.dir/beispieldaten_generator_autogen/mocs_compilation.cpp.o.d"
  "libbeispieldaten_generator.a"
  "libbeispieldaten_generator.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/beispieldaten_generator.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
