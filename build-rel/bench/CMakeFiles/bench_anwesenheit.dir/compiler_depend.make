# Empty compiler generated dependencies file for bench_anwesenheit.
# This may be replaced when dependencies are built.
