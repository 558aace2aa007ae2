file(REMOVE_RECURSE
  "CMakeFiles/bench_timetable_rooms_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/bench_timetable_rooms_autogen.dir/ParseCache.txt"
  "bench_timetable_rooms_autogen"
  "CMakeFiles/bench_timetable_rooms.dir/bench_timetable_rooms.cpp.o"
  "CMakeFiles/bench_timetable_rooms.dir/bench_timetable_rooms.cpp.o.d"
  "CMakeFiles/bench_timetable_rooms.dir/bench_timetable_rooms_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/bench_timetable_rooms.dir/bench_timetable_rooms_autogen/mocs_compilation.cpp.o.d"
  "bench_timetable_rooms"
  "bench_timetable_rooms.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/bench_timetable_rooms.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
