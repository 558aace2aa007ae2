# Empty custom commands generated dependencies file for tst_abstractvorfalledit_autogen.
# This may be replaced when dependencies are built.
