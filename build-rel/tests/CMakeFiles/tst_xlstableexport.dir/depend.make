# Empty dependencies file for tst_xlstableexport.
# This may be replaced when dependencies are built.
