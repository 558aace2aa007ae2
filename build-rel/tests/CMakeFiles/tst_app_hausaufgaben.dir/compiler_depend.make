# Empty compiler generated dependencies file for tst_app_hausaufgaben.
# This may be replaced when dependencies are built.
