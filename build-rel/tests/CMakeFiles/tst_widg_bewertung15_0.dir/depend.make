# Empty dependencies file for tst_widg_bewertung15_0.
# This may be replaced when dependencies are built.
