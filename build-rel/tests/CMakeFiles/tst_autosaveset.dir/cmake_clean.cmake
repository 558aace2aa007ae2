file(REMOVE_RECURSE
  "CMakeFiles/tst_autosaveset_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_autosaveset_autogen.dir/ParseCache.txt"
  "tst_autosaveset_autogen"
  "CMakeFiles/tst_autosaveset.dir/model/tst_autosaveset.cpp.o"
  "CMakeFiles/tst_autosaveset.dir/model/tst_autosaveset.cpp.o.d"
  "CMakeFiles/tst_autosaveset.dir/tst_autosaveset_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_autosaveset.dir/tst_autosaveset_autogen/mocs_compilation.cpp.o.d"
  "tst_autosaveset"
  "tst_autosaveset.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_autosaveset.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
