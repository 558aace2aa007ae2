# Empty dependencies file for tst_orientationbutton.
# This may be replaced when dependencies are built.
