# Empty compiler generated dependencies file for tst_mydateedit.
# This may be replaced when dependencies are built.
