# Empty compiler generated dependencies file for tst_mymodel_elements.
# This may be replaced when dependencies are built.
