# Empty compiler generated dependencies file for tst_mymodel_kurse.
# This may be replaced when dependencies are built.
