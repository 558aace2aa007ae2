file(REMOVE_RECURSE
  "CMakeFiles/bench_mainstore_autogen"
  "bench_mainstore_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_mainstore_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
