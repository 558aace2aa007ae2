# Empty dependencies file for tst_mainwindow_killedsave.
# This may be replaced when dependencies are built.
