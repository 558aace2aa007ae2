file(REMOVE_RECURSE
  "CMakeFiles/tst_hexkeyvalidator_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_hexkeyvalidator_autogen.dir/ParseCache.txt"
  "tst_hexkeyvalidator_autogen"
  "CMakeFiles/tst_hexkeyvalidator.dir/settings/tst_hexkeyvalidator.cpp.o"
  "CMakeFiles/tst_hexkeyvalidator.dir/settings/tst_hexkeyvalidator.cpp.o.d"
  "CMakeFiles/tst_hexkeyvalidator.dir/tst_hexkeyvalidator_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_hexkeyvalidator.dir/tst_hexkeyvalidator_autogen/mocs_compilation.cpp.o.d"
  "tst_hexkeyvalidator"
  "tst_hexkeyvalidator.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_hexkeyvalidator.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
