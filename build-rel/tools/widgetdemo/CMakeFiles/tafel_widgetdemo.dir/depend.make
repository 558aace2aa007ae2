# Empty dependencies file for tafel_widgetdemo.
# This may be replaced when dependencies are built.
