# Empty custom commands generated dependencies file for tst_tablemodel_anwesenheit_autogen.
# This may be replaced when dependencies are built.
