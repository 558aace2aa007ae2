# Empty custom commands generated dependencies file for tst_mainwindow_fulldisk_autogen.
# This may be replaced when dependencies are built.
