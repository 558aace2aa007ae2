# Empty dependencies file for tst_vorfalledit_termin.
# This may be replaced when dependencies are built.
