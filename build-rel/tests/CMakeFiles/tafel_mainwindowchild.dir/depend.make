# Empty dependencies file for tafel_mainwindowchild.
# This may be replaced when dependencies are built.
