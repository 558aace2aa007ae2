file(REMOVE_RECURSE
  "CMakeFiles/tafel_pngtojpeg_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_pngtojpeg_autogen.dir/ParseCache.txt"
  "tafel_pngtojpeg_autogen"
  "CMakeFiles/tafel_pngtojpeg.dir/PngToJpeg.cpp.o"
  "CMakeFiles/tafel_pngtojpeg.dir/PngToJpeg.cpp.o.d"
  "CMakeFiles/tafel_pngtojpeg.dir/tafel_pngtojpeg_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_pngtojpeg.dir/tafel_pngtojpeg_autogen/mocs_compilation.cpp.o.d"
  "tafel_pngtojpeg"
  "tafel_pngtojpeg.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_pngtojpeg.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
