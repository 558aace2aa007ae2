file(REMOVE_RECURSE
  "CMakeFiles/tst_pultobject_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_pultobject_autogen.dir/ParseCache.txt"
  "tst_pultobject_autogen"
  "CMakeFiles/tst_pultobject.dir/desk/tst_pultobject.cpp.o"
  "CMakeFiles/tst_pultobject.dir/desk/tst_pultobject.cpp.o.d"
  "CMakeFiles/tst_pultobject.dir/tst_pultobject_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_pultobject.dir/tst_pultobject_autogen/mocs_compilation.cpp.o.d"
  "tst_pultobject"
  "tst_pultobject.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_pultobject.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
