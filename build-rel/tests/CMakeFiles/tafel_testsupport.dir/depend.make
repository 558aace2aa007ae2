# Empty dependencies file for tafel_testsupport.
# This may be replaced when dependencies are built.
