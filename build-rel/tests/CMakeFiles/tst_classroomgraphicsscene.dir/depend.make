# Empty dependencies file for tst_classroomgraphicsscene.
# This may be replaced when dependencies are built.
