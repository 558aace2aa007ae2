# Empty custom commands generated dependencies file for bench_timetable_rooms_autogen.
# This may be replaced when dependencies are built.
