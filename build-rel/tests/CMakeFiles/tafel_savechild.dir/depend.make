# Empty dependencies file for tafel_savechild.
# This may be replaced when dependencies are built.
