file(REMOVE_RECURSE
  "CMakeFiles/bench_anwesenheit_tabelle_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_anwesenheit_tabelle_autogen.dir/ParseCache.txt"
  "bench_anwesenheit_tabelle_autogen"
  "CMakeFiles/bench_anwesenheit_tabelle.dir/bench_anwesenheit_tabelle.cpp.o"
  "CMakeFiles/bench_anwesenheit_tabelle.dir/bench_anwesenheit_tabelle.cpp.o.d"
  "CMakeFiles/bench_anwesenheit_tabelle.dir/bench_anwesenheit_tabelle_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_anwesenheit_tabelle.dir/bench_anwesenheit_tabelle_autogen/mocs_compilation.cpp.o.d"
  "bench_anwesenheit_tabelle"
  "bench_anwesenheit_tabelle.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_anwesenheit_tabelle.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
