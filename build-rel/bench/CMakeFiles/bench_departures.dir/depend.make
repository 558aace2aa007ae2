# Empty dependencies file for bench_departures.
# This may be replaced when dependencies are built.
