file(REMOVE_RECURSE
  "CMakeFiles/tafel_filedialogdemo_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_filedialogdemo_autogen.dir/ParseCache.txt"
  "tafel_filedialogdemo_autogen"
  "CMakeFiles/tafel_filedialogdemo.dir/main.cpp.o"
  "CMakeFiles/tafel_filedialogdemo.dir/main.cpp.o.d"
  "CMakeFiles/tafel_filedialogdemo.dir/tafel_filedialogdemo_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_filedialogdemo.dir/tafel_filedialogdemo_autogen/mocs_compilation.cpp.o.d"
  "tafel_filedialogdemo"
  "tafel_filedialogdemo.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_filedialogdemo.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
