# Empty custom commands generated dependencies file for tst_xmltext_autogen.
# This may be replaced when dependencies are built.
