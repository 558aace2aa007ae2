file(REMOVE_RECURSE
  "CMakeFiles/tst_sperrpin_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_sperrpin_autogen.dir/ParseCache.txt"
  "tst_sperrpin_autogen"
  "CMakeFiles/tst_sperrpin.dir/model/tst_sperrpin.cpp.o"
  "CMakeFiles/tst_sperrpin.dir/model/tst_sperrpin.cpp.o.d"
  "CMakeFiles/tst_sperrpin.dir/tst_sperrpin_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_sperrpin.dir/tst_sperrpin_autogen/mocs_compilation.cpp.o.d"
  "tst_sperrpin"
  "tst_sperrpin.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_sperrpin.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
