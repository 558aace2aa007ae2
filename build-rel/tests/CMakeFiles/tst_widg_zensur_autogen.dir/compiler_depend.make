# Empty custom commands generated dependencies file for tst_widg_zensur_autogen.
# This may be replaced when dependencies are built.
