# Empty compiler generated dependencies file for tst_xlsworkbook.
# This may be replaced when dependencies are built.
