file(REMOVE_RECURSE
  "CMakeFiles/tst_simplecrypt_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_simplecrypt_autogen.dir/ParseCache.txt"
  "tst_simplecrypt_autogen"
  "CMakeFiles/tst_simplecrypt.dir/model/tst_simplecrypt.cpp.o"
  "CMakeFiles/tst_simplecrypt.dir/model/tst_simplecrypt.cpp.o.d"
  "CMakeFiles/tst_simplecrypt.dir/tst_simplecrypt_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_simplecrypt.dir/tst_simplecrypt_autogen/mocs_compilation.cpp.o.d"
  "tst_simplecrypt"
  "tst_simplecrypt.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_simplecrypt.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
