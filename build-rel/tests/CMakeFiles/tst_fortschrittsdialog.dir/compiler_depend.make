# Empty compiler generated dependencies file for tst_fortschrittsdialog.
# This may be replaced when dependencies are built.
