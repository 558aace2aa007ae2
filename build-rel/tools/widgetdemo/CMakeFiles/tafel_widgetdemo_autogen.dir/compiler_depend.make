# Empty custom commands generated dependencies file for tafel_widgetdemo_autogen.
# This may be replaced when dependencies are built.
