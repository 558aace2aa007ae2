# Empty custom commands generated dependencies file for tst_app_hausaufgaben_clicks_autogen.
# This may be replaced when dependencies are built.
