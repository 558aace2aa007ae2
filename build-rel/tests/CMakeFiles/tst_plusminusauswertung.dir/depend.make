# Empty dependencies file for tst_plusminusauswertung.
# This may be replaced when dependencies are built.
