# Empty compiler generated dependencies file for beispieldaten_generator.
# This may be replaced when dependencies are built.
