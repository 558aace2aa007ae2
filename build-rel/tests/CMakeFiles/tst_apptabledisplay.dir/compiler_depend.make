# Empty compiler generated dependencies file for tst_apptabledisplay.
# This may be replaced when dependencies are built.
