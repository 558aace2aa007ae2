# Empty compiler generated dependencies file for tst_filewriter.
# This may be replaced when dependencies are built.
