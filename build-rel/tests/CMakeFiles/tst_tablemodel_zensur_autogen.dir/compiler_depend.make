# Empty custom commands generated dependencies file for tst_tablemodel_zensur_autogen.
# This may be replaced when dependencies are built.
