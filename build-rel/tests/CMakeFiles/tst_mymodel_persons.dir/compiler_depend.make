# Empty compiler generated dependencies file for tst_mymodel_persons.
# This may be replaced when dependencies are built.
