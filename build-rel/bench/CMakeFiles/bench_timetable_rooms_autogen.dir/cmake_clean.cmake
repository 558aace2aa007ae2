file(REMOVE_RECURSE
  "CMakeFiles/bench_timetable_rooms_autogen"
  "bench_timetable_rooms_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/bench_timetable_rooms_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
