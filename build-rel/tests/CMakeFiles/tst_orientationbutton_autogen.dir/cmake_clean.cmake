file(REMOVE_RECURSE
  "CMakeFiles/tst_orientationbutton_autogen"
  "tst_orientationbutton_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_orientationbutton_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
