file(REMOVE_RECURSE
  "CMakeFiles/beispieldaten_generator_autogen"
  "beispieldaten_generator_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/beispieldaten_generator_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
