file(REMOVE_RECURSE
  "CMakeFiles/tafel_beispieldaten_autogen"
  "tafel_beispieldaten_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tafel_beispieldaten_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
