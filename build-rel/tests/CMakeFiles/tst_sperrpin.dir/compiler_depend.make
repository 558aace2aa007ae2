# Empty compiler generated dependencies file for tst_sperrpin.
# This may be replaced when dependencies are built.
