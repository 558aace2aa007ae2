# Empty custom commands generated dependencies file for tst_mymessagebox_seam_autogen.
# This may be replaced when dependencies are built.
