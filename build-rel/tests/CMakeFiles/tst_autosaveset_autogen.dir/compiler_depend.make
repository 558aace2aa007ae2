# Empty custom commands generated dependencies file for tst_autosaveset_autogen.
# This may be replaced when dependencies are built.
