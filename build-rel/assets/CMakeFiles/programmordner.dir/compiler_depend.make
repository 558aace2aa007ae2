# Empty custom commands generated dependencies file for programmordner.
# This may be replaced when dependencies are built.
