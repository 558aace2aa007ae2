# Empty compiler generated dependencies file for tst_tablemodel_hausaufgaben.
# This may be replaced when dependencies are built.
