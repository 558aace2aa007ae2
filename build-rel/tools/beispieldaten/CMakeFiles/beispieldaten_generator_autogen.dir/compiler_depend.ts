# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for beispieldaten_generator_autogen.
