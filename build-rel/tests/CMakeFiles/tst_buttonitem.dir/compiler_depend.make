# Empty compiler generated dependencies file for tst_buttonitem.
# This may be replaced when dependencies are built.
