file(REMOVE_RECURSE
  "CMakeFiles/bench_grading_table_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_grading_table_autogen.dir/ParseCache.txt"
  "bench_grading_table_autogen"
  "CMakeFiles/bench_grading_table.dir/bench_grading_table.cpp.o"
  "CMakeFiles/bench_grading_table.dir/bench_grading_table.cpp.o.d"
  "CMakeFiles/bench_grading_table.dir/bench_grading_table_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_grading_table.dir/bench_grading_table_autogen/mocs_compilation.cpp.o.d"
  "bench_grading_table"
  "bench_grading_table.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_grading_table.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
