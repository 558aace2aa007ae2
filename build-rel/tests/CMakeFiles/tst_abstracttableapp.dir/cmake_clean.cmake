file(REMOVE_RECURSE
  "CMakeFiles/tst_abstracttableapp_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_abstracttableapp_autogen.dir/ParseCache.txt"
  "tst_abstracttableapp_autogen"
  "CMakeFiles/tst_abstracttableapp.dir/framework/app/tst_abstracttableapp.cpp.o"
  "CMakeFiles/tst_abstracttableapp.dir/framework/app/tst_abstracttableapp.cpp.o.d"
  "CMakeFiles/tst_abstracttableapp.dir/tst_abstracttableapp_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_abstracttableapp.dir/tst_abstracttableapp_autogen/mocs_compilation.cpp.o.d"
  "tst_abstracttableapp"
  "tst_abstracttableapp.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_abstracttableapp.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
