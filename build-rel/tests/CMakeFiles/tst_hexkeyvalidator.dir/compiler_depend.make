# Empty compiler generated dependencies file for tst_hexkeyvalidator.
# This may be replaced when dependencies are built.
