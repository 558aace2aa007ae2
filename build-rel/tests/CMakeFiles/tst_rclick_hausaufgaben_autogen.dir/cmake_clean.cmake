file(REMOVE_RECURSE
  "CMakeFiles/tst_rclick_hausaufgaben_autogen"
  "tst_rclick_hausaufgaben_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_rclick_hausaufgaben_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
