# Empty custom commands generated dependencies file for tst_importlook_autogen.
# This may be replaced when dependencies are built.
