file(REMOVE_RECURSE
  "CMakeFiles/bench_mainstore_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_mainstore_autogen.dir/ParseCache.txt"
  "bench_mainstore_autogen"
  "CMakeFiles/bench_mainstore.dir/bench_mainstore.cpp.o"
  "CMakeFiles/bench_mainstore.dir/bench_mainstore.cpp.o.d"
  "CMakeFiles/bench_mainstore.dir/bench_mainstore_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_mainstore.dir/bench_mainstore_autogen/mocs_compilation.cpp.o.d"
  "bench_mainstore"
  "bench_mainstore.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_mainstore.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
