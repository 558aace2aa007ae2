# Empty compiler generated dependencies file for tst_bewertungstats.
# This may be replaced when dependencies are built.
