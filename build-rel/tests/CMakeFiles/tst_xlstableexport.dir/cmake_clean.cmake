file(REMOVE_RECURSE
  "CMakeFiles/tst_xlstableexport_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_xlstableexport_autogen.dir/ParseCache.txt"
  "tst_xlstableexport_autogen"
  "CMakeFiles/tst_xlstableexport.dir/framework/table/tst_xlstableexport.cpp.o"
  "CMakeFiles/tst_xlstableexport.dir/framework/table/tst_xlstableexport.cpp.o.d"
  "CMakeFiles/tst_xlstableexport.dir/tst_xlstableexport_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_xlstableexport.dir/tst_xlstableexport_autogen/mocs_compilation.cpp.o.d"
  "tst_xlstableexport"
  "tst_xlstableexport.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_xlstableexport.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
