# Empty custom commands generated dependencies file for tst_buttonitem_interaction_autogen.
# This may be replaced when dependencies are built.
