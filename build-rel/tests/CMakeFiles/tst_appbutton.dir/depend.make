# Empty dependencies file for tst_appbutton.
# This may be replaced when dependencies are built.
