# Empty dependencies file for tst_myspinbox.
# This may be replaced when dependencies are built.
