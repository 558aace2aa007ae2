file(REMOVE_RECURSE
  "CMakeFiles/tst_selectsinglecharlineedit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_selectsinglecharlineedit_autogen.dir/ParseCache.txt"
  "tst_selectsinglecharlineedit_autogen"
  "CMakeFiles/tst_selectsinglecharlineedit.dir/tst_selectsinglecharlineedit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_selectsinglecharlineedit.dir/tst_selectsinglecharlineedit_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_selectsinglecharlineedit.dir/widgets/tst_selectsinglecharlineedit.cpp.o"
  "CMakeFiles/tst_selectsinglecharlineedit.dir/widgets/tst_selectsinglecharlineedit.cpp.o.d"
  "tst_selectsinglecharlineedit"
  "tst_selectsinglecharlineedit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_selectsinglecharlineedit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
