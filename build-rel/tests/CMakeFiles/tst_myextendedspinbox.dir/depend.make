# Empty dependencies file for tst_myextendedspinbox.
# This may be replaced when dependencies are built.
