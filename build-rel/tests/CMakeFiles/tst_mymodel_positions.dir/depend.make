# Empty dependencies file for tst_mymodel_positions.
# This may be replaced when dependencies are built.
