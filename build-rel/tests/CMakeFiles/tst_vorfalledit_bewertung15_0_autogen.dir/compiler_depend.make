# Empty custom commands generated dependencies file for tst_vorfalledit_bewertung15_0_autogen.
# This may be replaced when dependencies are built.
