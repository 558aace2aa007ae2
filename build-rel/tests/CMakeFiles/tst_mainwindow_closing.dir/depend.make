# Empty dependencies file for tst_mainwindow_closing.
# This may be replaced when dependencies are built.
