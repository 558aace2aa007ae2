file(REMOVE_RECURSE
  "CMakeFiles/tst_fotoimportfenster_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_fotoimportfenster_autogen.dir/ParseCache.txt"
  "tst_fotoimportfenster_autogen"
  "CMakeFiles/tst_fotoimportfenster.dir/import/tst_fotoimportfenster.cpp.o"
  "CMakeFiles/tst_fotoimportfenster.dir/import/tst_fotoimportfenster.cpp.o.d"
  "CMakeFiles/tst_fotoimportfenster.dir/tst_fotoimportfenster_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_fotoimportfenster.dir/tst_fotoimportfenster_autogen/mocs_compilation.cpp.o.d"
  "tst_fotoimportfenster"
  "tst_fotoimportfenster.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_fotoimportfenster.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
