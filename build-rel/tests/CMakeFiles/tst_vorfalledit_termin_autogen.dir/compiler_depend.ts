# CMAKE generated file: DO NOT EDIT!
# Timestamp file for custom commands dependencies management for tst_vorfalledit_termin_autogen.
