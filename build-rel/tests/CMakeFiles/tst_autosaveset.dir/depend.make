# Empty dependencies file for tst_autosaveset.
# This may be replaced when dependencies are built.
