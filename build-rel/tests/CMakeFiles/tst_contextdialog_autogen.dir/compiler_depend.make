# Empty custom commands generated dependencies file for tst_contextdialog_autogen.
# This may be replaced when dependencies are built.
