# Empty compiler generated dependencies file for tst_filedialog_styling.
# This may be replaced when dependencies are built.
