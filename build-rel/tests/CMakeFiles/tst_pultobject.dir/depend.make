# Empty dependencies file for tst_pultobject.
# This may be replaced when dependencies are built.
