file(REMOVE_RECURSE
  "CMakeFiles/tst_helperbutton_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_helperbutton_autogen.dir/ParseCache.txt"
  "tst_helperbutton_autogen"
  "CMakeFiles/tst_helperbutton.dir/desk/tst_helperbutton.cpp.o"
  "CMakeFiles/tst_helperbutton.dir/desk/tst_helperbutton.cpp.o.d"
  "CMakeFiles/tst_helperbutton.dir/tst_helperbutton_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_helperbutton.dir/tst_helperbutton_autogen/mocs_compilation.cpp.o.d"
  "tst_helperbutton"
  "tst_helperbutton.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_helperbutton.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
