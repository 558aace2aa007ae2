# Empty compiler generated dependencies file for tst_vorfalledit_alternativsitzplan.
# This may be replaced when dependencies are built.
