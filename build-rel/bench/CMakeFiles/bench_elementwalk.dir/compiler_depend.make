# Empty compiler generated dependencies file for bench_elementwalk.
# This may be replaced when dependencies are built.
