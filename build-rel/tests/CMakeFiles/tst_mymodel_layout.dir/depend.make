# Empty dependencies file for tst_mymodel_layout.
# This may be replaced when dependencies are built.
