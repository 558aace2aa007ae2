file(REMOVE_RECURSE
  "CMakeFiles/tst_apptabletoolbar_autogen"
  "tst_apptabletoolbar_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_apptabletoolbar_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
