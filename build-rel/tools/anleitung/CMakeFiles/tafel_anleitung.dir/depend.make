# Empty dependencies file for tafel_anleitung.
# This may be replaced when dependencies are built.
