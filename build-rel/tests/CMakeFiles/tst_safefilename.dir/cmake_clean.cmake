file(REMOVE_RECURSE
  "CMakeFiles/tst_safefilename_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_safefilename_autogen.dir/ParseCache.txt"
  "tst_safefilename_autogen"
  "CMakeFiles/tst_safefilename.dir/model/tst_safefilename.cpp.o"
  "CMakeFiles/tst_safefilename.dir/model/tst_safefilename.cpp.o.d"
  "CMakeFiles/tst_safefilename.dir/tst_safefilename_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_safefilename.dir/tst_safefilename_autogen/mocs_compilation.cpp.o.d"
  "tst_safefilename"
  "tst_safefilename.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_safefilename.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
