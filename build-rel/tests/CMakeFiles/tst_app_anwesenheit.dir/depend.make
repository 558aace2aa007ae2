# Empty dependencies file for tst_app_anwesenheit.
# This may be replaced when dependencies are built.
