# Empty custom commands generated dependencies file for tst_vorfalledit_status_autogen.
# This may be replaced when dependencies are built.
