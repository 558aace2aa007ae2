# Empty compiler generated dependencies file for tst_stundenplan.
# This may be replaced when dependencies are built.
