file(REMOVE_RECURSE
  "CMakeFiles/tst_layering_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_layering_autogen.dir/ParseCache.txt"
  "tst_layering_autogen"
  "CMakeFiles/tst_layering.dir/model/tst_layering.cpp.o"
  "CMakeFiles/tst_layering.dir/model/tst_layering.cpp.o.d"
  "CMakeFiles/tst_layering.dir/tst_layering_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_layering.dir/tst_layering_autogen/mocs_compilation.cpp.o.d"
  "tst_layering"
  "tst_layering.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_layering.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
