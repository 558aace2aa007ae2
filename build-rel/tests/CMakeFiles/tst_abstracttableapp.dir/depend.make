# Empty dependencies file for tst_abstracttableapp.
# This may be replaced when dependencies are built.
