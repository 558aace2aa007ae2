# Empty dependencies file for tst_safefilename.
# This may be replaced when dependencies are built.
