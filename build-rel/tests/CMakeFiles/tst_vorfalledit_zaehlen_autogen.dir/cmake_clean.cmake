file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_zaehlen_autogen"
  "tst_vorfalledit_zaehlen_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_vorfalledit_zaehlen_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
