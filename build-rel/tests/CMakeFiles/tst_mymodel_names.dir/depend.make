# Empty dependencies file for tst_mymodel_names.
# This may be replaced when dependencies are built.
