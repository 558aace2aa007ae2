file(REMOVE_RECURSE
  "CMakeFiles/tst_xmltext_autogen"
  "tst_xmltext_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_xmltext_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
