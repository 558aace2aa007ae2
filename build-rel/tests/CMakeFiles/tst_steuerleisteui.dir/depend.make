# Empty dependencies file for tst_steuerleisteui.
# This may be replaced when dependencies are built.
