# Empty compiler generated dependencies file for tst_layering.
# This may be replaced when dependencies are built.
