file(REMOVE_RECURSE
  "CMakeFiles/tst_xmltext_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_xmltext_autogen.dir/ParseCache.txt"
  "tst_xmltext_autogen"
  "CMakeFiles/tst_xmltext.dir/model/tst_xmltext.cpp.o"
  "CMakeFiles/tst_xmltext.dir/model/tst_xmltext.cpp.o.d"
  "CMakeFiles/tst_xmltext.dir/tst_xmltext_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_xmltext.dir/tst_xmltext_autogen/mocs_compilation.cpp.o.d"
  "tst_xmltext"
  "tst_xmltext.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_xmltext.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
