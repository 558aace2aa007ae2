# Empty custom commands generated dependencies file for tst_vorfalledit_alternativsitzplan_autogen.
# This may be replaced when dependencies are built.
