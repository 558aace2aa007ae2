# Empty dependencies file for tst_mymodel_notes.
# This may be replaced when dependencies are built.
