# Empty compiler generated dependencies file for tst_myroommodel.
# This may be replaced when dependencies are built.
