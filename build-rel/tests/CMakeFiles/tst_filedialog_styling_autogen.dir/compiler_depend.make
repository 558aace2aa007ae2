# Empty custom commands generated dependencies file for tst_filedialog_styling_autogen.
# This may be replaced when dependencies are built.
