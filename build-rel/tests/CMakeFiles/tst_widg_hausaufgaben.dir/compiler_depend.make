# Empty compiler generated dependencies file for tst_widg_hausaufgaben.
# This may be replaced when dependencies are built.
