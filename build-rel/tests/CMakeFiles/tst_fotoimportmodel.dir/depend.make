# Empty dependencies file for tst_fotoimportmodel.
# This may be replaced when dependencies are built.
