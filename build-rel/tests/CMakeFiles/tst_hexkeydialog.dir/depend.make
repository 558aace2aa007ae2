# Empty dependencies file for tst_hexkeydialog.
# This may be replaced when dependencies are built.
