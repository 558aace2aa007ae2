# Empty custom commands generated dependencies file for tst_mainwindow_closing_autogen.
# This may be replaced when dependencies are built.
