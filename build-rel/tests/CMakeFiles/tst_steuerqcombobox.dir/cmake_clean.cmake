file(REMOVE_RECURSE
  "CMakeFiles/tst_steuerqcombobox_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_steuerqcombobox_autogen.dir/ParseCache.txt"
  "tst_steuerqcombobox_autogen"
  "CMakeFiles/tst_steuerqcombobox.dir/app/tst_steuerqcombobox.cpp.o"
  "CMakeFiles/tst_steuerqcombobox.dir/app/tst_steuerqcombobox.cpp.o.d"
  "CMakeFiles/tst_steuerqcombobox.dir/tst_steuerqcombobox_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_steuerqcombobox.dir/tst_steuerqcombobox_autogen/mocs_compilation.cpp.o.d"
  "tst_steuerqcombobox"
  "tst_steuerqcombobox.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_steuerqcombobox.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
