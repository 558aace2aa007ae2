file(REMOVE_RECURSE
  "CMakeFiles/tst_qlabelclickable_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_qlabelclickable_autogen.dir/ParseCache.txt"
  "tst_qlabelclickable_autogen"
  "CMakeFiles/tst_qlabelclickable.dir/tst_qlabelclickable_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_qlabelclickable.dir/tst_qlabelclickable_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_qlabelclickable.dir/widgets/tst_qlabelclickable.cpp.o"
  "CMakeFiles/tst_qlabelclickable.dir/widgets/tst_qlabelclickable.cpp.o.d"
  "tst_qlabelclickable"
  "tst_qlabelclickable.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_qlabelclickable.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
