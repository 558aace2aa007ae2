# Empty compiler generated dependencies file for tst_qlabelclickable.
# This may be replaced when dependencies are built.
