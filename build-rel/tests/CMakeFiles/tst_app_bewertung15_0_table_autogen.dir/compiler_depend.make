# Empty custom commands generated dependencies file for tst_app_bewertung15_0_table_autogen.
# This may be replaced when dependencies are built.
