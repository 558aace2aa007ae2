# Empty compiler generated dependencies file for tst_tablemodel_status.
# This may be replaced when dependencies are built.
