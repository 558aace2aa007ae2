# Empty compiler generated dependencies file for tst_apptablemodel.
# This may be replaced when dependencies are built.
