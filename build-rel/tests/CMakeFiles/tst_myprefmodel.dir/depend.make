# Empty dependencies file for tst_myprefmodel.
# This may be replaced when dependencies are built.
