# Empty compiler generated dependencies file for tst_fotoassignnamedialog.
# This may be replaced when dependencies are built.
