# Empty dependencies file for tst_rclick_bewertung15_0.
# This may be replaced when dependencies are built.
