file(REMOVE_RECURSE
  "CMakeFiles/tafel_widgetdemo_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_widgetdemo_autogen.dir/ParseCache.txt"
  "tafel_widgetdemo_autogen"
  "CMakeFiles/tafel_widgetdemo.dir/main.cpp.o"
  "CMakeFiles/tafel_widgetdemo.dir/main.cpp.o.d"
  "CMakeFiles/tafel_widgetdemo.dir/tafel_widgetdemo_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_widgetdemo.dir/tafel_widgetdemo_autogen/mocs_compilation.cpp.o.d"
  "tafel_widgetdemo"
  "tafel_widgetdemo.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_widgetdemo.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
