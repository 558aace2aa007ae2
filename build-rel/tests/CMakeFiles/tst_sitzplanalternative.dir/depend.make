# Empty dependencies file for tst_sitzplanalternative.
# This may be replaced when dependencies are built.
