# Empty compiler generated dependencies file for tst_rclick_anwesenheit.
# This may be replaced when dependencies are built.
