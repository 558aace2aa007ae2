file(REMOVE_RECURSE
  "CMakeFiles/tst_filedialog_navigation_autogen"
  "tst_filedialog_navigation_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_filedialog_navigation_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
