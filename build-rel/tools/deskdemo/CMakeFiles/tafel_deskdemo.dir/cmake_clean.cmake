file(REMOVE_RECURSE
  "CMakeFiles/tafel_deskdemo_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_deskdemo_autogen.dir/ParseCache.txt"
  "tafel_deskdemo_autogen"
  "CMakeFiles/tafel_deskdemo.dir/main.cpp.o"
  "CMakeFiles/tafel_deskdemo.dir/main.cpp.o.d"
  "CMakeFiles/tafel_deskdemo.dir/tafel_deskdemo_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_deskdemo.dir/tafel_deskdemo_autogen/mocs_compilation.cpp.o.d"
  "tafel_deskdemo"
  "tafel_deskdemo.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_deskdemo.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
