# Empty custom commands generated dependencies file for tst_mymodel_layout_autogen.
# This may be replaced when dependencies are built.
