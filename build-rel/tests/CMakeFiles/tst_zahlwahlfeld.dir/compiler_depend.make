# Empty compiler generated dependencies file for tst_zahlwahlfeld.
# This may be replaced when dependencies are built.
