file(REMOVE_RECURSE
  "CMakeFiles/tst_xlsworkbook_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_xlsworkbook_autogen.dir/ParseCache.txt"
  "tst_xlsworkbook_autogen"
  "CMakeFiles/tst_xlsworkbook.dir/framework/xls/tst_xlsworkbook.cpp.o"
  "CMakeFiles/tst_xlsworkbook.dir/framework/xls/tst_xlsworkbook.cpp.o.d"
  "CMakeFiles/tst_xlsworkbook.dir/tst_xlsworkbook_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_xlsworkbook.dir/tst_xlsworkbook_autogen/mocs_compilation.cpp.o.d"
  "tst_xlsworkbook"
  "tst_xlsworkbook.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_xlsworkbook.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
