# Empty custom commands generated dependencies file for tst_widg_hausaufgaben_autogen.
# This may be replaced when dependencies are built.
