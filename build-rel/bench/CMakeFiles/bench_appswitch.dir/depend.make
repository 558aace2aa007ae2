# Empty dependencies file for bench_appswitch.
# This may be replaced when dependencies are built.
