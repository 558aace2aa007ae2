file(REMOVE_RECURSE
  "CMakeFiles/bench_marks_tables_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_marks_tables_autogen.dir/ParseCache.txt"
  "bench_marks_tables_autogen"
  "CMakeFiles/bench_marks_tables.dir/bench_marks_tables.cpp.o"
  "CMakeFiles/bench_marks_tables.dir/bench_marks_tables.cpp.o.d"
  "CMakeFiles/bench_marks_tables.dir/bench_marks_tables_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_marks_tables.dir/bench_marks_tables_autogen/mocs_compilation.cpp.o.d"
  "bench_marks_tables"
  "bench_marks_tables.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_marks_tables.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
