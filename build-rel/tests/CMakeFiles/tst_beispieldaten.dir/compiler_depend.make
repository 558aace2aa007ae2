# Empty compiler generated dependencies file for tst_beispieldaten.
# This may be replaced when dependencies are built.
