file(REMOVE_RECURSE
  "CMakeFiles/bench_hausaufgaben_taps_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_hausaufgaben_taps_autogen.dir/ParseCache.txt"
  "bench_hausaufgaben_taps_autogen"
  "CMakeFiles/bench_hausaufgaben_taps.dir/bench_hausaufgaben_taps.cpp.o"
  "CMakeFiles/bench_hausaufgaben_taps.dir/bench_hausaufgaben_taps.cpp.o.d"
  "CMakeFiles/bench_hausaufgaben_taps.dir/bench_hausaufgaben_taps_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_hausaufgaben_taps.dir/bench_hausaufgaben_taps_autogen/mocs_compilation.cpp.o.d"
  "bench_hausaufgaben_taps"
  "bench_hausaufgaben_taps.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_hausaufgaben_taps.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
