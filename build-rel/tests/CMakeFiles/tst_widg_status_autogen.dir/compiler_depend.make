# Empty custom commands generated dependencies file for tst_widg_status_autogen.
# This may be replaced when dependencies are built.
