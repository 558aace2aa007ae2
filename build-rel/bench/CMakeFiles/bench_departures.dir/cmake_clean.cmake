file(REMOVE_RECURSE
  "CMakeFiles/bench_departures_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_departures_autogen.dir/ParseCache.txt"
  "bench_departures_autogen"
  "CMakeFiles/bench_departures.dir/bench_departures.cpp.o"
  "CMakeFiles/bench_departures.dir/bench_departures.cpp.o.d"
  "CMakeFiles/bench_departures.dir/bench_departures_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_departures.dir/bench_departures_autogen/mocs_compilation.cpp.o.d"
  "bench_departures"
  "bench_departures.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_departures.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
