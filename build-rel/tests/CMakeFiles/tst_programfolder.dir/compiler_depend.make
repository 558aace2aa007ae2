# Empty compiler generated dependencies file for tst_programfolder.
# This may be replaced when dependencies are built.
