# Empty dependencies file for tst_mymodel_key.
# This may be replaced when dependencies are built.
