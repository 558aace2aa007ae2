# Empty compiler generated dependencies file for tst_mymodel_file.
# This may be replaced when dependencies are built.
