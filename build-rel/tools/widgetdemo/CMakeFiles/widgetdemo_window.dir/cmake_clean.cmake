file(REMOVE_RECURSE
  "CMakeFiles/widgetdemo_window_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/widgetdemo_window_autogen.dir/ParseCache.txt"
  "widgetdemo_window_autogen"
  "CMakeFiles/widgetdemo_window.dir/WidgetDemo.cpp.o"
  "CMakeFiles/widgetdemo_window.dir/WidgetDemo.cpp.o.d"
  "CMakeFiles/widgetdemo_window.dir/widgetdemo_window_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/widgetdemo_window.dir/widgetdemo_window_autogen/mocs_compilation.cpp.o.d"
  "libwidgetdemo_window.a"
  "libwidgetdemo_window.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/widgetdemo_window.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
