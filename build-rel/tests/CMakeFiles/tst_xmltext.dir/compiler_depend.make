# Empty compiler generated dependencies file for tst_xmltext.
# This may be replaced when dependencies are built.
