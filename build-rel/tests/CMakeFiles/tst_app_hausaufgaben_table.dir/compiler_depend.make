# Empty compiler generated dependencies file for tst_app_hausaufgaben_table.
# This may be replaced when dependencies are built.
