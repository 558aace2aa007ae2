file(REMOVE_RECURSE
  "CMakeFiles/bench_anwesenheit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_anwesenheit_autogen.dir/ParseCache.txt"
  "bench_anwesenheit_autogen"
  "CMakeFiles/bench_anwesenheit.dir/bench_anwesenheit.cpp.o"
  "CMakeFiles/bench_anwesenheit.dir/bench_anwesenheit.cpp.o.d"
  "CMakeFiles/bench_anwesenheit.dir/bench_anwesenheit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_anwesenheit.dir/bench_anwesenheit_autogen/mocs_compilation.cpp.o.d"
  "bench_anwesenheit"
  "bench_anwesenheit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_anwesenheit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
