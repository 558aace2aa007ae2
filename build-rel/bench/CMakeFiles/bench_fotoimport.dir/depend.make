# Empty dependencies file for bench_fotoimport.
# This may be replaced when dependencies are built.
