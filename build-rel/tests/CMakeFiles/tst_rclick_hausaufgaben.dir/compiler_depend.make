# Empty compiler generated dependencies file for tst_rclick_hausaufgaben.
# This may be replaced when dependencies are built.
