# Empty custom commands generated dependencies file for tafel_contactsheet_autogen.
# This may be replaced when dependencies are built.
