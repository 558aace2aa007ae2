file(REMOVE_RECURSE
  "CMakeFiles/bench_desk_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_desk_autogen.dir/ParseCache.txt"
  "bench_desk_autogen"
  "CMakeFiles/bench_desk.dir/bench_desk.cpp.o"
  "CMakeFiles/bench_desk.dir/bench_desk.cpp.o.d"
  "CMakeFiles/bench_desk.dir/bench_desk_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_desk.dir/bench_desk_autogen/mocs_compilation.cpp.o.d"
  "bench_desk"
  "bench_desk.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_desk.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
