# Empty dependencies file for tst_mymodel_apps.
# This may be replaced when dependencies are built.
