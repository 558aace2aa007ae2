# Empty compiler generated dependencies file for tst_mainwindow_freeplaces.
# This may be replaced when dependencies are built.
