# Empty compiler generated dependencies file for tst_vorfalledit_anwesenheit.
# This may be replaced when dependencies are built.
