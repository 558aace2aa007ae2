# Empty dependencies file for bench_autosave.
# This may be replaced when dependencies are built.
