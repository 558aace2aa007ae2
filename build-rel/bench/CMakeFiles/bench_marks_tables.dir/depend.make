# Empty dependencies file for bench_marks_tables.
# This may be replaced when dependencies are built.
