# Empty compiler generated dependencies file for tafel_deskdemo.
# This may be replaced when dependencies are built.
