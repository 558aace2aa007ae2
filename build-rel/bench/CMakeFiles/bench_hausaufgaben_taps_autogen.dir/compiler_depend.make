# Empty custom commands generated dependencies file for bench_hausaufgaben_taps_autogen.
# This may be replaced when dependencies are built.
