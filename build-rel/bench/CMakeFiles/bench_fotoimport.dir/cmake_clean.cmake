file(REMOVE_RECURSE
  "CMakeFiles/bench_fotoimport_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_fotoimport_autogen.dir/ParseCache.txt"
  "bench_fotoimport_autogen"
  "CMakeFiles/bench_fotoimport.dir/bench_fotoimport.cpp.o"
  "CMakeFiles/bench_fotoimport.dir/bench_fotoimport.cpp.o.d"
  "CMakeFiles/bench_fotoimport.dir/bench_fotoimport_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_fotoimport.dir/bench_fotoimport_autogen/mocs_compilation.cpp.o.d"
  "bench_fotoimport"
  "bench_fotoimport.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_fotoimport.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
