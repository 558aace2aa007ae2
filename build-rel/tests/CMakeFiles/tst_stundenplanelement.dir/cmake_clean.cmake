file(REMOVE_RECURSE
  "CMakeFiles/tst_stundenplanelement_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_stundenplanelement_autogen.dir/ParseCache.txt"
  "tst_stundenplanelement_autogen"
  "CMakeFiles/tst_stundenplanelement.dir/apps/stundenplan/tst_stundenplanelement.cpp.o"
  "CMakeFiles/tst_stundenplanelement.dir/apps/stundenplan/tst_stundenplanelement.cpp.o.d"
  "CMakeFiles/tst_stundenplanelement.dir/tst_stundenplanelement_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_stundenplanelement.dir/tst_stundenplanelement_autogen/mocs_compilation.cpp.o.d"
  "tst_stundenplanelement"
  "tst_stundenplanelement.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_stundenplanelement.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
