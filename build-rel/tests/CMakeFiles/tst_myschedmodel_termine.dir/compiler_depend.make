# Empty compiler generated dependencies file for tst_myschedmodel_termine.
# This may be replaced when dependencies are built.
