# Empty custom commands generated dependencies file for tst_filedialog_views_autogen.
# This may be replaced when dependencies are built.
