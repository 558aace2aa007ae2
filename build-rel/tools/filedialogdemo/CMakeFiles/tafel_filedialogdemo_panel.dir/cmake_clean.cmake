file(REMOVE_RECURSE
  "CMakeFiles/tafel_filedialogdemo_panel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_filedialogdemo_panel_autogen.dir/ParseCache.txt"
  "tafel_filedialogdemo_panel_autogen"
  "CMakeFiles/tafel_filedialogdemo_panel.dir/FileDialogDemoPanel.cpp.o"
  "CMakeFiles/tafel_filedialogdemo_panel.dir/FileDialogDemoPanel.cpp.o.d"
  "CMakeFiles/tafel_filedialogdemo_panel.dir/tafel_filedialogdemo_panel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_filedialogdemo_panel.dir/tafel_filedialogdemo_panel_autogen/mocs_compilation.cpp.o.d"
  "libtafel_filedialogdemo_panel.a"
  "libtafel_filedialogdemo_panel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_filedialogdemo_panel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
