# Empty compiler generated dependencies file for tst_mymodel_styles.
# This may be replaced when dependencies are built.
