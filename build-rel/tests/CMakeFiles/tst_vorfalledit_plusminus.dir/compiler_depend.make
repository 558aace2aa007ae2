# Empty compiler generated dependencies file for tst_vorfalledit_plusminus.
# This may be replaced when dependencies are built.
