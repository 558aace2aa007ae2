# Empty dependencies file for tafel_beispieldaten.
# This may be replaced when dependencies are built.
