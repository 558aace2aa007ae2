# Empty dependencies file for tafelkompass.
# This may be replaced when dependencies are built.
