# Empty dependencies file for tst_mymodel_metrics.
# This may be replaced when dependencies are built.
