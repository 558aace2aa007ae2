# Empty compiler generated dependencies file for tst_steuerqcombobox.
# This may be replaced when dependencies are built.
