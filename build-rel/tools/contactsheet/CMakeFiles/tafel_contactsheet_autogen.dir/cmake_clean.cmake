file(REMOVE_RECURSE
  "CMakeFiles/tafel_contactsheet_autogen"
  "tafel_contactsheet_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tafel_contactsheet_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
