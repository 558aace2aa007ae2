file(REMOVE_RECURSE
  "CMakeFiles/tst_filedialog_navigation_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_filedialog_navigation_autogen.dir/ParseCache.txt"
  "tst_filedialog_navigation_autogen"
  "CMakeFiles/tst_filedialog_navigation.dir/tst_filedialog_navigation_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_filedialog_navigation.dir/tst_filedialog_navigation_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_filedialog_navigation.dir/widgets/tst_filedialog_navigation.cpp.o"
  "CMakeFiles/tst_filedialog_navigation.dir/widgets/tst_filedialog_navigation.cpp.o.d"
  "tst_filedialog_navigation"
  "tst_filedialog_navigation.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_filedialog_navigation.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
