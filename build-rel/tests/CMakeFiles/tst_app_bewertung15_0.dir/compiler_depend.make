# Empty compiler generated dependencies file for tst_app_bewertung15_0.
# This may be replaced when dependencies are built.
