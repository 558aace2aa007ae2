# Empty compiler generated dependencies file for tst_fototableview.
# This may be replaced when dependencies are built.
