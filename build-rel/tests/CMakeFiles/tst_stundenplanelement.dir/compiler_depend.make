# Empty compiler generated dependencies file for tst_stundenplanelement.
# This may be replaced when dependencies are built.
