file(REMOVE_RECURSE
  "CMakeFiles/tst_filedialog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_filedialog_autogen.dir/ParseCache.txt"
  "tst_filedialog_autogen"
  "CMakeFiles/tst_filedialog.dir/tst_filedialog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_filedialog.dir/tst_filedialog_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_filedialog.dir/widgets/tst_filedialog.cpp.o"
  "CMakeFiles/tst_filedialog.dir/widgets/tst_filedialog.cpp.o.d"
  "tst_filedialog"
  "tst_filedialog.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_filedialog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
