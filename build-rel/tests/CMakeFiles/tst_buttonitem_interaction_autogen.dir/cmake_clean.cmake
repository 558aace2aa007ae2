file(REMOVE_RECURSE
  "CMakeFiles/tst_buttonitem_interaction_autogen"
  "tst_buttonitem_interaction_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_buttonitem_interaction_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
