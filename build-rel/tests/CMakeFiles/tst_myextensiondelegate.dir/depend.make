# Empty dependencies file for tst_myextensiondelegate.
# This may be replaced when dependencies are built.
