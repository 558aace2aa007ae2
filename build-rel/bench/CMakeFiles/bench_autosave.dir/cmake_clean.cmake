file(REMOVE_RECURSE
  "CMakeFiles/bench_autosave_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_autosave_autogen.dir/ParseCache.txt"
  "bench_autosave_autogen"
  "CMakeFiles/bench_autosave.dir/bench_autosave.cpp.o"
  "CMakeFiles/bench_autosave.dir/bench_autosave.cpp.o.d"
  "CMakeFiles/bench_autosave.dir/bench_autosave_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_autosave.dir/bench_autosave_autogen/mocs_compilation.cpp.o.d"
  "bench_autosave"
  "bench_autosave.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_autosave.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
