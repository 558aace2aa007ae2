# Empty compiler generated dependencies file for bench_mainstore.
# This may be replaced when dependencies are built.
