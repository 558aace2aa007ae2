# Empty dependencies file for tst_fotoimportfenster.
# This may be replaced when dependencies are built.
