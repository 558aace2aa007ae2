# Empty compiler generated dependencies file for tst_textfilecodec.
# This may be replaced when dependencies are built.
