# Empty compiler generated dependencies file for tst_filedialog_navigation.
# This may be replaced when dependencies are built.
