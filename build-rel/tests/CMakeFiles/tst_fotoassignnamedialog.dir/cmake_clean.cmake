file(REMOVE_RECURSE
  "CMakeFiles/tst_fotoassignnamedialog_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_fotoassignnamedialog_autogen.dir/ParseCache.txt"
  "tst_fotoassignnamedialog_autogen"
  "CMakeFiles/tst_fotoassignnamedialog.dir/import/tst_fotoassignnamedialog.cpp.o"
  "CMakeFiles/tst_fotoassignnamedialog.dir/import/tst_fotoassignnamedialog.cpp.o.d"
  "CMakeFiles/tst_fotoassignnamedialog.dir/tst_fotoassignnamedialog_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_fotoassignnamedialog.dir/tst_fotoassignnamedialog_autogen/mocs_compilation.cpp.o.d"
  "tst_fotoassignnamedialog"
  "tst_fotoassignnamedialog.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_fotoassignnamedialog.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
