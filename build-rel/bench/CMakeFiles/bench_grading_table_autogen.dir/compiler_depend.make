# Empty custom commands generated dependencies file for bench_grading_table_autogen.
# This may be replaced when dependencies are built.
