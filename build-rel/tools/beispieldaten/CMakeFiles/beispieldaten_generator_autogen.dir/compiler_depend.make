# Empty custom commands generated dependencies file for beispieldaten_generator_autogen.
# This may be replaced when dependencies are built.
