# Empty custom commands generated dependencies file for tst_mainwindow_desk_autogen.
# This may be replaced when dependencies are built.
