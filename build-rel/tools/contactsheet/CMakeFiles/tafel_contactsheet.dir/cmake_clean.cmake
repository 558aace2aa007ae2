file(REMOVE_RECURSE
  "CMakeFiles/tafel_contactsheet_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_contactsheet_autogen.dir/ParseCache.txt"
  "tafel_contactsheet_autogen"
  "CMakeFiles/tafel_contactsheet.dir/main.cpp.o"
  "CMakeFiles/tafel_contactsheet.dir/main.cpp.o.d"
  "CMakeFiles/tafel_contactsheet.dir/tafel_contactsheet_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_contactsheet.dir/tafel_contactsheet_autogen/mocs_compilation.cpp.o.d"
  "tafel_contactsheet"
  "tafel_contactsheet.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_contactsheet.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
