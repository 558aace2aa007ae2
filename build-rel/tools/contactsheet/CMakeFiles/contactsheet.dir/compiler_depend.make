# Empty custom commands generated dependencies file for contactsheet.
# This may be replaced when dependencies are built.
