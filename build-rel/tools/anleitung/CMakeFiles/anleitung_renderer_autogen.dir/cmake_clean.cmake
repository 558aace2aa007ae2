file(REMOVE_RECURSE
  "CMakeFiles/anleitung_renderer_autogen"
  "anleitung_renderer_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/anleitung_renderer_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
