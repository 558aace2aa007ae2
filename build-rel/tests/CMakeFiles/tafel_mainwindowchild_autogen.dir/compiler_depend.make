# Empty custom commands generated dependencies file for tafel_mainwindowchild_autogen.
# This may be replaced when dependencies are built.
