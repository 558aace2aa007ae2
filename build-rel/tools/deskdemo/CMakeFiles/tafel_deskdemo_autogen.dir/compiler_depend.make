# Empty custom commands generated dependencies file for tafel_deskdemo_autogen.
# This may be replaced when dependencies are built.
