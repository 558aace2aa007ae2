# Empty dependencies file for tst_app_status.
# This may be replaced when dependencies are built.
