file(REMOVE_RECURSE
  "CMakeFiles/tst_programfolder_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_programfolder_autogen.dir/ParseCache.txt"
  "tst_programfolder_autogen"
  "CMakeFiles/tst_programfolder.dir/resources/tst_programfolder.cpp.o"
  "CMakeFiles/tst_programfolder.dir/resources/tst_programfolder.cpp.o.d"
  "CMakeFiles/tst_programfolder.dir/tst_programfolder_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_programfolder.dir/tst_programfolder_autogen/mocs_compilation.cpp.o.d"
  "tst_programfolder"
  "tst_programfolder.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_programfolder.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
