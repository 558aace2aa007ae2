file(REMOVE_RECURSE
  "CMakeFiles/tst_listmodelzensur_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_listmodelzensur_autogen.dir/ParseCache.txt"
  "tst_listmodelzensur_autogen"
  "CMakeFiles/tst_listmodelzensur.dir/apps/zensur/tst_listmodelzensur.cpp.o"
  "CMakeFiles/tst_listmodelzensur.dir/apps/zensur/tst_listmodelzensur.cpp.o.d"
  "CMakeFiles/tst_listmodelzensur.dir/tst_listmodelzensur_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_listmodelzensur.dir/tst_listmodelzensur_autogen/mocs_compilation.cpp.o.d"
  "tst_listmodelzensur"
  "tst_listmodelzensur.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_listmodelzensur.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
