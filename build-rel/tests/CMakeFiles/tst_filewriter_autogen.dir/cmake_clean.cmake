file(REMOVE_RECURSE
  "CMakeFiles/tst_filewriter_autogen"
  "tst_filewriter_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_filewriter_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
