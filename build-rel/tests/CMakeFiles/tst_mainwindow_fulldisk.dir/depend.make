# Empty dependencies file for tst_mainwindow_fulldisk.
# This may be replaced when dependencies are built.
