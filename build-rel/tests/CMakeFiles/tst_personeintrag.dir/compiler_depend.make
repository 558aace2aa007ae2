# Empty compiler generated dependencies file for tst_personeintrag.
# This may be replaced when dependencies are built.
