# Empty compiler generated dependencies file for tst_lockscreenwahlfeld.
# This may be replaced when dependencies are built.
