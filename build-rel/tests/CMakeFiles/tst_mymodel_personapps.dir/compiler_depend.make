# Empty compiler generated dependencies file for tst_mymodel_personapps.
# This may be replaced when dependencies are built.
