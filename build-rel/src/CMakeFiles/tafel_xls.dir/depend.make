# Empty dependencies file for tafel_xls.
# This may be replaced when dependencies are built.
