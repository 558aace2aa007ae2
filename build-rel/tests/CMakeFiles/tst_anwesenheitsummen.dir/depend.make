# Empty dependencies file for tst_anwesenheitsummen.
# This may be replaced when dependencies are built.
