file(REMOVE_RECURSE
  "CMakeFiles/tst_mycombobox_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mycombobox_autogen.dir/ParseCache.txt"
  "tst_mycombobox_autogen"
  "CMakeFiles/tst_mycombobox.dir/tst_mycombobox_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mycombobox.dir/tst_mycombobox_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_mycombobox.dir/widgets/tst_mycombobox.cpp.o"
  "CMakeFiles/tst_mycombobox.dir/widgets/tst_mycombobox.cpp.o.d"
  "tst_mycombobox"
  "tst_mycombobox.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mycombobox.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
