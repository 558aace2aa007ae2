file(REMOVE_RECURSE
  "CMakeFiles/tst_graphicspushbutton_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_graphicspushbutton_autogen.dir/ParseCache.txt"
  "tst_graphicspushbutton_autogen"
  "CMakeFiles/tst_graphicspushbutton.dir/desk/tst_graphicspushbutton.cpp.o"
  "CMakeFiles/tst_graphicspushbutton.dir/desk/tst_graphicspushbutton.cpp.o.d"
  "CMakeFiles/tst_graphicspushbutton.dir/tst_graphicspushbutton_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_graphicspushbutton.dir/tst_graphicspushbutton_autogen/mocs_compilation.cpp.o.d"
  "tst_graphicspushbutton"
  "tst_graphicspushbutton.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_graphicspushbutton.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
