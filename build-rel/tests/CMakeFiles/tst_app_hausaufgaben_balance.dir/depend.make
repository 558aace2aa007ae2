# Empty dependencies file for tst_app_hausaufgaben_balance.
# This may be replaced when dependencies are built.
