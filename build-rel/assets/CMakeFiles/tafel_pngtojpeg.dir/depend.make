# Empty dependencies file for tafel_pngtojpeg.
# This may be replaced when dependencies are built.
