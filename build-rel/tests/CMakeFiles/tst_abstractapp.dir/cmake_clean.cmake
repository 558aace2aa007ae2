file(REMOVE_RECURSE
  "CMakeFiles/tst_abstractapp_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_abstractapp_autogen.dir/ParseCache.txt"
  "tst_abstractapp_autogen"
  "CMakeFiles/tst_abstractapp.dir/framework/app/tst_abstractapp.cpp.o"
  "CMakeFiles/tst_abstractapp.dir/framework/app/tst_abstractapp.cpp.o.d"
  "CMakeFiles/tst_abstractapp.dir/tst_abstractapp_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_abstractapp.dir/tst_abstractapp_autogen/mocs_compilation.cpp.o.d"
  "tst_abstractapp"
  "tst_abstractapp.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_abstractapp.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
