# Empty dependencies file for bench_desk.
# This may be replaced when dependencies are built.
