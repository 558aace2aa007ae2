# Empty compiler generated dependencies file for tst_app_zaehlen.
# This may be replaced when dependencies are built.
