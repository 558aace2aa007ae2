# Empty compiler generated dependencies file for tst_mymodel_import.
# This may be replaced when dependencies are built.
