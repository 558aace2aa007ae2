# Empty dependencies file for tst_apptabelle.
# This may be replaced when dependencies are built.
