file(REMOVE_RECURSE
  "CMakeFiles/bench_appswitch_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_appswitch_autogen.dir/ParseCache.txt"
  "bench_appswitch_autogen"
  "CMakeFiles/bench_appswitch.dir/bench_appswitch.cpp.o"
  "CMakeFiles/bench_appswitch.dir/bench_appswitch.cpp.o.d"
  "CMakeFiles/bench_appswitch.dir/bench_appswitch_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_appswitch.dir/bench_appswitch_autogen/mocs_compilation.cpp.o.d"
  "bench_appswitch"
  "bench_appswitch.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_appswitch.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
