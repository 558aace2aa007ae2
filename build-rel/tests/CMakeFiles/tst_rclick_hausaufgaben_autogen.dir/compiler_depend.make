# Empty custom commands generated dependencies file for tst_rclick_hausaufgaben_autogen.
# This may be replaced when dependencies are built.
