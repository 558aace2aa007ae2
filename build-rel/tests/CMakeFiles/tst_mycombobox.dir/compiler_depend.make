# Empty compiler generated dependencies file for tst_mycombobox.
# This may be replaced when dependencies are built.
