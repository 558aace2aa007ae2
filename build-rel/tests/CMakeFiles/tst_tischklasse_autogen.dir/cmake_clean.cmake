file(REMOVE_RECURSE
  "CMakeFiles/tst_tischklasse_autogen"
  "tst_tischklasse_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_tischklasse_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
