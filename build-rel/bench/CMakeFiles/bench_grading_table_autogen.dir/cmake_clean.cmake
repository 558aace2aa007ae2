file(REMOVE_RECURSE
  "CMakeFiles/bench_grading_table_autogen"
  "bench_grading_table_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_grading_table_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
