file(REMOVE_RECURSE
  "CMakeFiles/bench_elementwalk_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_elementwalk_autogen.dir/ParseCache.txt"
  "bench_elementwalk_autogen"
  "CMakeFiles/bench_elementwalk.dir/bench_elementwalk.cpp.o"
  "CMakeFiles/bench_elementwalk.dir/bench_elementwalk.cpp.o.d"
  "CMakeFiles/bench_elementwalk.dir/bench_elementwalk_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_elementwalk.dir/bench_elementwalk_autogen/mocs_compilation.cpp.o.d"
  "bench_elementwalk"
  "bench_elementwalk.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_elementwalk.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
