file(REMOVE_RECURSE
  "CMakeFiles/bench_marks_tables_autogen"
  "bench_marks_tables_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_marks_tables_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
