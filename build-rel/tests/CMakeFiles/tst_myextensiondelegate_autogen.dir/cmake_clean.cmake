file(REMOVE_RECURSE
  "CMakeFiles/tst_myextensiondelegate_autogen"
  "tst_myextensiondelegate_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_myextensiondelegate_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
