# Empty custom commands generated dependencies file for tafel_filedialogdemo_panel_autogen.
# This may be replaced when dependencies are built.
