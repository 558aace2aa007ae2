file(REMOVE_RECURSE
  "CMakeFiles/tst_widgetdemo_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_widgetdemo_autogen.dir/ParseCache.txt"
  "tst_widgetdemo_autogen"
  "CMakeFiles/tst_widgetdemo.dir/tools/tst_widgetdemo.cpp.o"
  "CMakeFiles/tst_widgetdemo.dir/tools/tst_widgetdemo.cpp.o.d"
  "CMakeFiles/tst_widgetdemo.dir/tst_widgetdemo_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_widgetdemo.dir/tst_widgetdemo_autogen/mocs_compilation.cpp.o.d"
  "tst_widgetdemo"
  "tst_widgetdemo.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_widgetdemo.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
