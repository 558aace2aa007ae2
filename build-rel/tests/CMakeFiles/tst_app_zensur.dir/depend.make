# Empty dependencies file for tst_app_zensur.
# This may be replaced when dependencies are built.
