file(REMOVE_RECURSE
  "CMakeFiles/tst_listmodelzensur_autogen"
  "tst_listmodelzensur_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_listmodelzensur_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
