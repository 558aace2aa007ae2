# Empty custom commands generated dependencies file for tafel_savechild_autogen.
# This may be replaced when dependencies are built.
