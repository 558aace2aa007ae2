# Empty custom commands generated dependencies file for tst_filewriter_autogen.
# This may be replaced when dependencies are built.
