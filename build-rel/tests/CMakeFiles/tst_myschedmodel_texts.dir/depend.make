# Empty dependencies file for tst_myschedmodel_texts.
# This may be replaced when dependencies are built.
