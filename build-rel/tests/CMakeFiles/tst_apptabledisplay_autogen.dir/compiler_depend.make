# Empty custom commands generated dependencies file for tst_apptabledisplay_autogen.
# This may be replaced when dependencies are built.
