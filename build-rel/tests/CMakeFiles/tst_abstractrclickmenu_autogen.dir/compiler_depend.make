# Empty custom commands generated dependencies file for tst_abstractrclickmenu_autogen.
# This may be replaced when dependencies are built.
