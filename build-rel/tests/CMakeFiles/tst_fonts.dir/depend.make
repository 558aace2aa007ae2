# Empty dependencies file for tst_fonts.
# This may be replaced when dependencies are built.
