file(REMOVE_RECURSE
  "CMakeFiles/tst_myextendedspinbox_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myextendedspinbox_autogen.dir/ParseCache.txt"
  "tst_myextendedspinbox_autogen"
  "CMakeFiles/tst_myextendedspinbox.dir/tst_myextendedspinbox_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myextendedspinbox.dir/tst_myextendedspinbox_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_myextendedspinbox.dir/widgets/tst_myextendedspinbox.cpp.o"
  "CMakeFiles/tst_myextendedspinbox.dir/widgets/tst_myextendedspinbox.cpp.o.d"
  "tst_myextendedspinbox"
  "tst_myextendedspinbox.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myextendedspinbox.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
