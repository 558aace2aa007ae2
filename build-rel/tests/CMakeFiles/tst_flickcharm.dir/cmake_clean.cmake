file(REMOVE_RECURSE
  "CMakeFiles/tst_flickcharm_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_flickcharm_autogen.dir/ParseCache.txt"
  "tst_flickcharm_autogen"
  "CMakeFiles/tst_flickcharm.dir/tst_flickcharm_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_flickcharm.dir/tst_flickcharm_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_flickcharm.dir/widgets/tst_flickcharm.cpp.o"
  "CMakeFiles/tst_flickcharm.dir/widgets/tst_flickcharm.cpp.o.d"
  "tst_flickcharm"
  "tst_flickcharm.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_flickcharm.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
