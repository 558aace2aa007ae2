# Empty compiler generated dependencies file for tst_wahlfeld.
# This may be replaced when dependencies are built.
