# Empty dependencies file for tst_mainwindow_apps.
# This may be replaced when dependencies are built.
