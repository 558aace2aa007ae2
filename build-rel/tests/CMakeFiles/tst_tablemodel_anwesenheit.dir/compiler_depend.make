# Empty compiler generated dependencies file for tst_tablemodel_anwesenheit.
# This may be replaced when dependencies are built.
