# Empty compiler generated dependencies file for tst_mainwindow_fotoimport.
# This may be replaced when dependencies are built.
