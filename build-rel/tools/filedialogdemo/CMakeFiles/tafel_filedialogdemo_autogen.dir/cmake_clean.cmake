file(REMOVE_RECURSE
  "CMakeFiles/tafel_filedialogdemo_autogen"
  "tafel_filedialogdemo_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tafel_filedialogdemo_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
