file(REMOVE_RECURSE
  "CMakeFiles/tst_myextensiondelegate_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myextensiondelegate_autogen.dir/ParseCache.txt"
  "tst_myextensiondelegate_autogen"
  "CMakeFiles/tst_myextensiondelegate.dir/framework/table/tst_myextensiondelegate.cpp.o"
  "CMakeFiles/tst_myextensiondelegate.dir/framework/table/tst_myextensiondelegate.cpp.o.d"
  "CMakeFiles/tst_myextensiondelegate.dir/tst_myextensiondelegate_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myextensiondelegate.dir/tst_myextensiondelegate_autogen/mocs_compilation.cpp.o.d"
  "tst_myextensiondelegate"
  "tst_myextensiondelegate.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myextensiondelegate.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
