# Empty compiler generated dependencies file for tst_gesamtlistefenster.
# This may be replaced when dependencies are built.
