# Empty compiler generated dependencies file for tst_contextdialog.
# This may be replaced when dependencies are built.
