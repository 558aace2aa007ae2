file(REMOVE_RECURSE
  "CMakeFiles/tst_abstractvorfalledit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_abstractvorfalledit_autogen.dir/ParseCache.txt"
  "tst_abstractvorfalledit_autogen"
  "CMakeFiles/tst_abstractvorfalledit.dir/framework/editor/tst_abstractvorfalledit.cpp.o"
  "CMakeFiles/tst_abstractvorfalledit.dir/framework/editor/tst_abstractvorfalledit.cpp.o.d"
  "CMakeFiles/tst_abstractvorfalledit.dir/tst_abstractvorfalledit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_abstractvorfalledit.dir/tst_abstractvorfalledit_autogen/mocs_compilation.cpp.o.d"
  "tst_abstractvorfalledit"
  "tst_abstractvorfalledit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_abstractvorfalledit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
