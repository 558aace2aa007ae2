# Empty dependencies file for tst_widg_zensur.
# This may be replaced when dependencies are built.
