# Empty compiler generated dependencies file for tst_graphicstexteditableitem.
# This may be replaced when dependencies are built.
