file(REMOVE_RECURSE
  "CMakeFiles/tst_mydateedit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mydateedit_autogen.dir/ParseCache.txt"
  "tst_mydateedit_autogen"
  "CMakeFiles/tst_mydateedit.dir/tst_mydateedit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mydateedit.dir/tst_mydateedit_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_mydateedit.dir/widgets/tst_mydateedit.cpp.o"
  "CMakeFiles/tst_mydateedit.dir/widgets/tst_mydateedit.cpp.o.d"
  "tst_mydateedit"
  "tst_mydateedit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mydateedit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
