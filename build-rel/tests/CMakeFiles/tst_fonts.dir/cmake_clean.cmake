file(REMOVE_RECURSE
  "CMakeFiles/tst_fonts_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_fonts_autogen.dir/ParseCache.txt"
  "tst_fonts_autogen"
  "CMakeFiles/tst_fonts.dir/resources/tst_fonts.cpp.o"
  "CMakeFiles/tst_fonts.dir/resources/tst_fonts.cpp.o.d"
  "CMakeFiles/tst_fonts.dir/tst_fonts_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_fonts.dir/tst_fonts_autogen/mocs_compilation.cpp.o.d"
  "tst_fonts"
  "tst_fonts.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_fonts.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
