file(REMOVE_RECURSE
  "CMakeFiles/tst_myschedmodel_standard_autogen"
  "tst_myschedmodel_standard_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_myschedmodel_standard_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
