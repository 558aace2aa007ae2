# Empty dependencies file for tst_widg_zaehlen.
# This may be replaced when dependencies are built.
