# Empty dependencies file for tst_tablemodel_plusminus.
# This may be replaced when dependencies are built.
