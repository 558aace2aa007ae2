# Empty dependencies file for tst_mainwindow_wiring.
# This may be replaced when dependencies are built.
