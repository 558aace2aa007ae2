# Empty compiler generated dependencies file for tst_mainwindow_period.
# This may be replaced when dependencies are built.
