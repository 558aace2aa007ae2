# Empty compiler generated dependencies file for tst_listmodelzensur.
# This may be replaced when dependencies are built.
