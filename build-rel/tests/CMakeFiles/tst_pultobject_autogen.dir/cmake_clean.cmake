file(REMOVE_RECURSE
  "CMakeFiles/tst_pultobject_autogen"
  "tst_pultobject_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_pultobject_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
