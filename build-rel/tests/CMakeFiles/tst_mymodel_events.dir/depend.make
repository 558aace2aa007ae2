# Empty dependencies file for tst_mymodel_events.
# This may be replaced when dependencies are built.
