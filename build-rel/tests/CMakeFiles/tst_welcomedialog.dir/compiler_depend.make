# Empty compiler generated dependencies file for tst_welcomedialog.
# This may be replaced when dependencies are built.
