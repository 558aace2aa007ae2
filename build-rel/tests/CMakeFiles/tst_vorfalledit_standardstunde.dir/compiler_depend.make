# Empty compiler generated dependencies file for tst_vorfalledit_standardstunde.
# This may be replaced when dependencies are built.
