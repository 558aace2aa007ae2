# Empty compiler generated dependencies file for widgetdemo_window.
# This may be replaced when dependencies are built.
