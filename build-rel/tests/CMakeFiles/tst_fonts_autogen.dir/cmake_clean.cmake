file(REMOVE_RECURSE
  "CMakeFiles/tst_fonts_autogen"
  "tst_fonts_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_fonts_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
