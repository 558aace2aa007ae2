# Empty dependencies file for tst_mymodel.
# This may be replaced when dependencies are built.
