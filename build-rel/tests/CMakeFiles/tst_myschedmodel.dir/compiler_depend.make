# Empty compiler generated dependencies file for tst_myschedmodel.
# This may be replaced when dependencies are built.
