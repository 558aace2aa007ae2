# Empty compiler generated dependencies file for tst_widg_anwesenheit.
# This may be replaced when dependencies are built.
