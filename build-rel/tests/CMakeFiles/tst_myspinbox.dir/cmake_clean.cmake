file(REMOVE_RECURSE
  "CMakeFiles/tst_myspinbox_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myspinbox_autogen.dir/ParseCache.txt"
  "tst_myspinbox_autogen"
  "CMakeFiles/tst_myspinbox.dir/tst_myspinbox_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myspinbox.dir/tst_myspinbox_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_myspinbox.dir/widgets/tst_myspinbox.cpp.o"
  "CMakeFiles/tst_myspinbox.dir/widgets/tst_myspinbox.cpp.o.d"
  "tst_myspinbox"
  "tst_myspinbox.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myspinbox.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
