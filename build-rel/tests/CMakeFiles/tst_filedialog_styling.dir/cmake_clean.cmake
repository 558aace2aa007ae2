file(REMOVE_RECURSE
  "CMakeFiles/tst_filedialog_styling_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_filedialog_styling_autogen.dir/ParseCache.txt"
  "tst_filedialog_styling_autogen"
  "CMakeFiles/tst_filedialog_styling.dir/tst_filedialog_styling_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_filedialog_styling.dir/tst_filedialog_styling_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_filedialog_styling.dir/widgets/tst_filedialog_styling.cpp.o"
  "CMakeFiles/tst_filedialog_styling.dir/widgets/tst_filedialog_styling.cpp.o.d"
  "tst_filedialog_styling"
  "tst_filedialog_styling.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_filedialog_styling.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
