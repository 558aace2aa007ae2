file(REMOVE_RECURSE
  "CMakeFiles/tafel_savechild_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_savechild_autogen.dir/ParseCache.txt"
  "tafel_savechild_autogen"
  "CMakeFiles/tafel_savechild.dir/helpers/savechild.cpp.o"
  "CMakeFiles/tafel_savechild.dir/helpers/savechild.cpp.o.d"
  "CMakeFiles/tafel_savechild.dir/tafel_savechild_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_savechild.dir/tafel_savechild_autogen/mocs_compilation.cpp.o.d"
  "tafel_savechild"
  "tafel_savechild.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_savechild.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
