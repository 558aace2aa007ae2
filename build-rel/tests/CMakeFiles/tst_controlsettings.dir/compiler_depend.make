# Empty compiler generated dependencies file for tst_controlsettings.
# This may be replaced when dependencies are built.
