file(REMOVE_RECURSE
  "CMakeFiles/tst_abstractrclickmenu_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_abstractrclickmenu_autogen.dir/ParseCache.txt"
  "tst_abstractrclickmenu_autogen"
  "CMakeFiles/tst_abstractrclickmenu.dir/framework/panels/tst_abstractrclickmenu.cpp.o"
  "CMakeFiles/tst_abstractrclickmenu.dir/framework/panels/tst_abstractrclickmenu.cpp.o.d"
  "CMakeFiles/tst_abstractrclickmenu.dir/tst_abstractrclickmenu_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_abstractrclickmenu.dir/tst_abstractrclickmenu_autogen/mocs_compilation.cpp.o.d"
  "tst_abstractrclickmenu"
  "tst_abstractrclickmenu.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_abstractrclickmenu.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
