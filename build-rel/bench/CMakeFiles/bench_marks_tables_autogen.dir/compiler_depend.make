# Empty custom commands generated dependencies file for bench_marks_tables_autogen.
# This may be replaced when dependencies are built.
