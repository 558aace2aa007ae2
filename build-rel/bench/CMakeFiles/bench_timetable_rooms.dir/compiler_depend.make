# Empty compiler generated dependencies file for bench_timetable_rooms.
# This may be replaced when dependencies are built.
