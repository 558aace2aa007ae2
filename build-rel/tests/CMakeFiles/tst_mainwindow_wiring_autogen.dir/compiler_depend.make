# Empty custom commands generated dependencies file for tst_mainwindow_wiring_autogen.
# This may be replaced when dependencies are built.
