# Empty compiler generated dependencies file for tst_mymodel_colors.
# This may be replaced when dependencies are built.
