# Empty dependencies file for tafelkompass_core.
# This may be replaced when dependencies are built.
