# Empty compiler generated dependencies file for tst_quirllineedit.
# This may be replaced when dependencies are built.
