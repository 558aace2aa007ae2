file(REMOVE_RECURSE
  "CMakeFiles/bench_startup_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_startup_autogen.dir/ParseCache.txt"
  "bench_startup_autogen"
  "CMakeFiles/bench_startup.dir/bench_startup.cpp.o"
  "CMakeFiles/bench_startup.dir/bench_startup.cpp.o.d"
  "CMakeFiles/bench_startup.dir/bench_startup_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_startup.dir/bench_startup_autogen/mocs_compilation.cpp.o.d"
  "bench_startup"
  "bench_startup.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_startup.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
