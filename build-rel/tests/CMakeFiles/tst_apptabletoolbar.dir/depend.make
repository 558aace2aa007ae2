# Empty dependencies file for tst_apptabletoolbar.
# This may be replaced when dependencies are built.
