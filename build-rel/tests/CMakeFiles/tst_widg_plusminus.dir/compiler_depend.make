# Empty compiler generated dependencies file for tst_widg_plusminus.
# This may be replaced when dependencies are built.
