file(REMOVE_RECURSE
  "CMakeFiles/tafel_deskdemo_autogen"
  "tafel_deskdemo_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tafel_deskdemo_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
