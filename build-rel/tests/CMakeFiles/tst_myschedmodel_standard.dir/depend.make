# Empty dependencies file for tst_myschedmodel_standard.
# This may be replaced when dependencies are built.
