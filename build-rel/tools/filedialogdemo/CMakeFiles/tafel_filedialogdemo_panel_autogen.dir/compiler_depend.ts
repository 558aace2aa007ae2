# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for tafel_filedialogdemo_panel_autogen.
