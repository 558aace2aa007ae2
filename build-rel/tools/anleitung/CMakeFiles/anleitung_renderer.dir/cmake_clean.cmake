file(REMOVE_RECURSE
  "CMakeFiles/anleitung_renderer_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/anleitung_renderer_autogen.dir/ParseCache.txt"
  "anleitung_renderer_autogen"
  "CMakeFiles/anleitung_renderer.dir/AnleitungPdf.cpp.o"
  "CMakeFiles/anleitung_renderer.dir/AnleitungPdf.cpp.o.d"
  "CMakeFiles/anleitung_renderer.dir/anleitung_renderer_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/anleitung_renderer.dir/anleitung_renderer_autogen/mocs_compilation.cpp.o.d"
  "libanleitung_renderer.a"
  "libanleitung_renderer.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/anleitung_renderer.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
