file(REMOVE_RECURSE
  "CMakeFiles/tst_steuerleisteui_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_steuerleisteui_autogen.dir/ParseCache.txt"
  "tst_steuerleisteui_autogen"
  "CMakeFiles/tst_steuerleisteui.dir/app/tst_steuerleisteui.cpp.o"
  "CMakeFiles/tst_steuerleisteui.dir/app/tst_steuerleisteui.cpp.o.d"
  "CMakeFiles/tst_steuerleisteui.dir/tst_steuerleisteui_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_steuerleisteui.dir/tst_steuerleisteui_autogen/mocs_compilation.cpp.o.d"
  "tst_steuerleisteui"
  "tst_steuerleisteui.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_steuerleisteui.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
