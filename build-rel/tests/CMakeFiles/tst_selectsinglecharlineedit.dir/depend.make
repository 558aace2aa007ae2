# Empty dependencies file for tst_selectsinglecharlineedit.
# This may be replaced when dependencies are built.
