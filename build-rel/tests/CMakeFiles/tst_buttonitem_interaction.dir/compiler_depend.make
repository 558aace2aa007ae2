# Empty compiler generated dependencies file for tst_buttonitem_interaction.
# This may be replaced when dependencies are built.
