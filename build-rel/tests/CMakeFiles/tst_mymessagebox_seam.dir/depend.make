# Empty dependencies file for tst_mymessagebox_seam.
# This may be replaced when dependencies are built.
