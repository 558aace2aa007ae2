# Empty custom commands generated dependencies file for tst_classroomgraphicsscene_autogen.
# This may be replaced when dependencies are built.
