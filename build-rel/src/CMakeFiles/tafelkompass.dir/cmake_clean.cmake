file(REMOVE_RECURSE
  "../tafelkompass"
  "../tafelkompass.pdb"
  "CMakeFiles/tafelkompass_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafelkompass_autogen.dir/ParseCache.txt"
  "tafelkompass_autogen"
  "CMakeFiles/tafelkompass.dir/app/main.cpp.o"
  "CMakeFiles/tafelkompass.dir/app/main.cpp.o.d"
  "CMakeFiles/tafelkompass.dir/tafelkompass_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafelkompass.dir/tafelkompass_autogen/mocs_compilation.cpp.o.d"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafelkompass.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
