# Empty compiler generated dependencies file for tst_app_hausaufgaben_clicks.
# This may be replaced when dependencies are built.
