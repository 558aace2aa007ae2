file(REMOVE_RECURSE
  "CMakeFiles/tst_mymessagebox_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymessagebox_autogen.dir/ParseCache.txt"
  "tst_mymessagebox_autogen"
  "CMakeFiles/tst_mymessagebox.dir/tst_mymessagebox_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymessagebox.dir/tst_mymessagebox_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_mymessagebox.dir/widgets/tst_mymessagebox.cpp.o"
  "CMakeFiles/tst_mymessagebox.dir/widgets/tst_mymessagebox.cpp.o.d"
  "tst_mymessagebox"
  "tst_mymessagebox.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymessagebox.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
