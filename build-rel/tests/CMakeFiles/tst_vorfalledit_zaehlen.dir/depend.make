# Empty dependencies file for tst_vorfalledit_zaehlen.
# This may be replaced when dependencies are built.
