# Empty compiler generated dependencies file for tafel_filedialogdemo_panel.
# This may be replaced when dependencies are built.
