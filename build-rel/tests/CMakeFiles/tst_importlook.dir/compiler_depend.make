# Empty compiler generated dependencies file for tst_importlook.
# This may be replaced when dependencies are built.
