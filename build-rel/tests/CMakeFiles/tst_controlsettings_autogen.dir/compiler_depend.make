# Empty custom commands generated dependencies file for tst_controlsettings_autogen.
# This may be replaced when dependencies are built.
