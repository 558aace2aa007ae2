file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_bewertung15_0_autogen"
  "tst_vorfalledit_bewertung15_0_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_vorfalledit_bewertung15_0_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
