# Empty custom commands generated dependencies file for tst_myschedmodel_termine_autogen.
# This may be replaced when dependencies are built.
