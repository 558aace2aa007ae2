# Empty compiler generated dependencies file for tst_backgroundwriter.
# This may be replaced when dependencies are built.
