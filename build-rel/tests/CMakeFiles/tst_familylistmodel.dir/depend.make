# Empty dependencies file for tst_familylistmodel.
# This may be replaced when dependencies are built.
