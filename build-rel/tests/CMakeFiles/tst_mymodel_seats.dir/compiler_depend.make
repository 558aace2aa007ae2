# Empty compiler generated dependencies file for tst_mymodel_seats.
# This may be replaced when dependencies are built.
