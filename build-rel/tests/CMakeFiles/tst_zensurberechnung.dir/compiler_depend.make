# Empty compiler generated dependencies file for tst_zensurberechnung.
# This may be replaced when dependencies are built.
