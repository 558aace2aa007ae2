# Empty compiler generated dependencies file for tst_vorfalledit_hausaufgaben.
# This may be replaced when dependencies are built.
