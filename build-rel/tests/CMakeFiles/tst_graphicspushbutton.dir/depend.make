# Empty dependencies file for tst_graphicspushbutton.
# This may be replaced when dependencies are built.
