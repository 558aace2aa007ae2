# Empty compiler generated dependencies file for tst_mymodel_departures.
# This may be replaced when dependencies are built.
