# Empty custom commands generated dependencies file for tafelkompass_autogen.
# This may be replaced when dependencies are built.
