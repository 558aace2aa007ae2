# Empty dependencies file for bench_hausaufgaben_taps.
# This may be replaced when dependencies are built.
