# Empty custom commands generated dependencies file for tst_mainwindow_startup_autogen.
# This may be replaced when dependencies are built.
