# Empty compiler generated dependencies file for tst_aktuellestunde.
# This may be replaced when dependencies are built.
