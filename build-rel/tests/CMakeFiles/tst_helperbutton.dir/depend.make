# Empty dependencies file for tst_helperbutton.
# This may be replaced when dependencies are built.
