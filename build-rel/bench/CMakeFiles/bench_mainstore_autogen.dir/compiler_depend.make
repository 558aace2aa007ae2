# Empty custom commands generated dependencies file for bench_mainstore_autogen.
# This may be replaced when dependencies are built.
