# Empty compiler generated dependencies file for tst_mainwindow_autosave.
# This may be replaced when dependencies are built.
