# Empty dependencies file for bench_anwesenheit_tabelle.
# This may be replaced when dependencies are built.
