file(REMOVE_RECURSE
  "CMakeFiles/tafel_testsupport_autogen"
  "tafel_testsupport_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tafel_testsupport_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
