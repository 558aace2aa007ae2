file(REMOVE_RECURSE
  "CMakeFiles/tst_orientationbutton_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_orientationbutton_autogen.dir/ParseCache.txt"
  "tst_orientationbutton_autogen"
  "CMakeFiles/tst_orientationbutton.dir/tst_orientationbutton_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_orientationbutton.dir/tst_orientationbutton_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_orientationbutton.dir/widgets/tst_orientationbutton.cpp.o"
  "CMakeFiles/tst_orientationbutton.dir/widgets/tst_orientationbutton.cpp.o.d"
  "tst_orientationbutton"
  "tst_orientationbutton.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_orientationbutton.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
