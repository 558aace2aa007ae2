# Empty dependencies file for tst_anleitung.
# This may be replaced when dependencies are built.
