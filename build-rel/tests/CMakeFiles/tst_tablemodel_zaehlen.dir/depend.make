# Empty dependencies file for tst_tablemodel_zaehlen.
# This may be replaced when dependencies are built.
