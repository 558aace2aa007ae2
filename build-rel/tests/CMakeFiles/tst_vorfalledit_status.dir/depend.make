# Empty dependencies file for tst_vorfalledit_status.
# This may be replaced when dependencies are built.
