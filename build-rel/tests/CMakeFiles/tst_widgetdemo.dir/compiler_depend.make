# Empty compiler generated dependencies file for tst_widgetdemo.
# This may be replaced when dependencies are built.
