file(REMOVE_RECURSE
  "CMakeFiles/bench_hausaufgaben_taps_autogen"
  "bench_hausaufgaben_taps_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_hausaufgaben_taps_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
