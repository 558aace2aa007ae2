# Empty dependencies file for tst_abstractapp.
# This may be replaced when dependencies are built.
