file(REMOVE_RECURSE
  "CMakeFiles/tst_buttonitem_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_buttonitem_autogen.dir/ParseCache.txt"
  "tst_buttonitem_autogen"
  "CMakeFiles/tst_buttonitem.dir/desk/tst_buttonitem.cpp.o"
  "CMakeFiles/tst_buttonitem.dir/desk/tst_buttonitem.cpp.o.d"
  "CMakeFiles/tst_buttonitem.dir/tst_buttonitem_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_buttonitem.dir/tst_buttonitem_autogen/mocs_compilation.cpp.o.d"
  "tst_buttonitem"
  "tst_buttonitem.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_buttonitem.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
