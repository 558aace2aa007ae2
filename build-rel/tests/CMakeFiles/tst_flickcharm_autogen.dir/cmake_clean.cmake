file(REMOVE_RECURSE
  "CMakeFiles/tst_flickcharm_autogen"
  "tst_flickcharm_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_flickcharm_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
