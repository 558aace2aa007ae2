# Empty dependencies file for tst_flickcharm.
# This may be replaced when dependencies are built.
