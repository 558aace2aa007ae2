# Empty custom commands generated dependencies file for bench_anwesenheit_tabelle_autogen.
# This may be replaced when dependencies are built.
