# Empty custom commands generated dependencies file for tst_programfolder_autogen.
# This may be replaced when dependencies are built.
