# Empty dependencies file for tst_simplecrypt.
# This may be replaced when dependencies are built.
