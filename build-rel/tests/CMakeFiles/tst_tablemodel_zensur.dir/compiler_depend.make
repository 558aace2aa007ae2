# Empty compiler generated dependencies file for tst_tablemodel_zensur.
# This may be replaced when dependencies are built.
