# Empty dependencies file for tst_rclick_hausaufgabenmails.
# This may be replaced when dependencies are built.
