file(REMOVE_RECURSE
  "CMakeFiles/tafel_mainwindowchild_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_mainwindowchild_autogen.dir/ParseCache.txt"
  "tafel_mainwindowchild_autogen"
  "CMakeFiles/tafel_mainwindowchild.dir/helpers/mainwindowchild.cpp.o"
  "CMakeFiles/tafel_mainwindowchild.dir/helpers/mainwindowchild.cpp.o.d"
  "CMakeFiles/tafel_mainwindowchild.dir/tafel_mainwindowchild_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_mainwindowchild.dir/tafel_mainwindowchild_autogen/mocs_compilation.cpp.o.d"
  "tafel_mainwindowchild"
  "tafel_mainwindowchild.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_mainwindowchild.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
