# Empty dependencies file for tst_mainwindow_menus.
# This may be replaced when dependencies are built.
