# Empty custom commands generated dependencies file for tst_fortschrittsdialog_autogen.
# This may be replaced when dependencies are built.
