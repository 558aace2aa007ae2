# Empty dependencies file for tst_app_bewertung15_0_table.
# This may be replaced when dependencies are built.
