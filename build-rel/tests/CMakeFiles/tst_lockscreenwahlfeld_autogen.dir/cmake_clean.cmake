file(REMOVE_RECURSE
  "CMakeFiles/tst_lockscreenwahlfeld_autogen"
  "tst_lockscreenwahlfeld_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_lockscreenwahlfeld_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
