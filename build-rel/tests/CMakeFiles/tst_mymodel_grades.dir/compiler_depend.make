# Empty compiler generated dependencies file for tst_mymodel_grades.
# This may be replaced when dependencies are built.
