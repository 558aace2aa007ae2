# Empty compiler generated dependencies file for tst_filedialog.
# This may be replaced when dependencies are built.
