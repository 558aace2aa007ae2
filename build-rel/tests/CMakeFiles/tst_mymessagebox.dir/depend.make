# Empty dependencies file for tst_mymessagebox.
# This may be replaced when dependencies are built.
