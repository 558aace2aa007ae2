# Empty compiler generated dependencies file for tst_mainwindow_desk.
# This may be replaced when dependencies are built.
