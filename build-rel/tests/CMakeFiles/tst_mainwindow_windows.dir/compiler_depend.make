# Empty compiler generated dependencies file for tst_mainwindow_windows.
# This may be replaced when dependencies are built.
