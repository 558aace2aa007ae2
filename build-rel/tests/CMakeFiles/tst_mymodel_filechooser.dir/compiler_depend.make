# Empty compiler generated dependencies file for tst_mymodel_filechooser.
# This may be replaced when dependencies are built.
