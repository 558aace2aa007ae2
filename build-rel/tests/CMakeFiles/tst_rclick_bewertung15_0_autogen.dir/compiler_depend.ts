# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for tst_rclick_bewertung15_0_autogen.
