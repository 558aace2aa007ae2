# Empty dependencies file for tst_app_stundenplan.
# This may be replaced when dependencies are built.
