# Empty compiler generated dependencies file for tst_rclick_plusminus.
# This may be replaced when dependencies are built.
