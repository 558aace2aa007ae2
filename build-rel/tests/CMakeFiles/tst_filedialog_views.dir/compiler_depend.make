# Empty compiler generated dependencies file for tst_filedialog_views.
# This may be replaced when dependencies are built.
