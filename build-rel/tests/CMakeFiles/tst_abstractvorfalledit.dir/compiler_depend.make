# Empty compiler generated dependencies file for tst_abstractvorfalledit.
# This may be replaced when dependencies are built.
