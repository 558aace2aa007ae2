file(REMOVE_RECURSE
  "CMakeFiles/tst_fototableview_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_fototableview_autogen.dir/ParseCache.txt"
  "tst_fototableview_autogen"
  "CMakeFiles/tst_fototableview.dir/import/tst_fototableview.cpp.o"
  "CMakeFiles/tst_fototableview.dir/import/tst_fototableview.cpp.o.d"
  "CMakeFiles/tst_fototableview.dir/tst_fototableview_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_fototableview.dir/tst_fototableview_autogen/mocs_compilation.cpp.o.d"
  "tst_fototableview"
  "tst_fototableview.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_fototableview.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
