file(REMOVE_RECURSE
  "CMakeFiles/tst_quirllineedit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_quirllineedit_autogen.dir/ParseCache.txt"
  "tst_quirllineedit_autogen"
  "CMakeFiles/tst_quirllineedit.dir/tst_quirllineedit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_quirllineedit.dir/tst_quirllineedit_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_quirllineedit.dir/widgets/tst_quirllineedit.cpp.o"
  "CMakeFiles/tst_quirllineedit.dir/widgets/tst_quirllineedit.cpp.o.d"
  "tst_quirllineedit"
  "tst_quirllineedit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_quirllineedit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
