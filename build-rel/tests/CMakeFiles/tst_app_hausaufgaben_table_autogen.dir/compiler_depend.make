# Empty custom commands generated dependencies file for tst_app_hausaufgaben_table_autogen.
# This may be replaced when dependencies are built.
