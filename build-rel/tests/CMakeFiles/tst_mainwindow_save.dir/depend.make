# Empty dependencies file for tst_mainwindow_save.
# This may be replaced when dependencies are built.
