# Empty dependencies file for tafel_contactsheet.
# This may be replaced when dependencies are built.
