# Empty dependencies file for tst_abstractrclickmenu.
# This may be replaced when dependencies are built.
