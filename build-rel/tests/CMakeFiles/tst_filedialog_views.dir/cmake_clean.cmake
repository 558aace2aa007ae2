file(REMOVE_RECURSE
  "CMakeFiles/tst_filedialog_views_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_filedialog_views_autogen.dir/ParseCache.txt"
  "tst_filedialog_views_autogen"
  "CMakeFiles/tst_filedialog_views.dir/tst_filedialog_views_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_filedialog_views.dir/tst_filedialog_views_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_filedialog_views.dir/widgets/tst_filedialog_views.cpp.o"
  "CMakeFiles/tst_filedialog_views.dir/widgets/tst_filedialog_views.cpp.o.d"
  "tst_filedialog_views"
  "tst_filedialog_views.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_filedialog_views.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
