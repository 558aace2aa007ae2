# Empty dependencies file for tafel_filedialogdemo.
# This may be replaced when dependencies are built.
