# Empty dependencies file for tst_tischklasse.
# This may be replaced when dependencies are built.
