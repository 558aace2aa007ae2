# Empty dependencies file for tst_filewriter_faults.
# This may be replaced when dependencies are built.
