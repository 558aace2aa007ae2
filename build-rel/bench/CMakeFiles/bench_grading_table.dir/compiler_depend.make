# Empty compiler generated dependencies file for bench_grading_table.
# This may be replaced when dependencies are built.
