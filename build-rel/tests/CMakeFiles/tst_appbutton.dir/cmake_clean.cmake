file(REMOVE_RECURSE
  "CMakeFiles/tst_appbutton_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_appbutton_autogen.dir/ParseCache.txt"
  "tst_appbutton_autogen"
  "CMakeFiles/tst_appbutton.dir/desk/tst_appbutton.cpp.o"
  "CMakeFiles/tst_appbutton.dir/desk/tst_appbutton.cpp.o.d"
  "CMakeFiles/tst_appbutton.dir/tst_appbutton_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_appbutton.dir/tst_appbutton_autogen/mocs_compilation.cpp.o.d"
  "tst_appbutton"
  "tst_appbutton.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_appbutton.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
