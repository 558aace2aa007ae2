# Empty dependencies file for tst_app_plusminus.
# This may be replaced when dependencies are built.
