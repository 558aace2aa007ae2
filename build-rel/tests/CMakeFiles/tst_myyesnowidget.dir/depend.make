# Empty dependencies file for tst_myyesnowidget.
# This may be replaced when dependencies are built.
