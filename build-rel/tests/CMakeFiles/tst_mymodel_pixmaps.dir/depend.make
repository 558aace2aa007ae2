# Empty dependencies file for tst_mymodel_pixmaps.
# This may be replaced when dependencies are built.
