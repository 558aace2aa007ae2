# Empty compiler generated dependencies file for tst_widg_status.
# This may be replaced when dependencies are built.
