file(REMOVE_RECURSE
  "CMakeFiles/tst_widg_zensur_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_widg_zensur_autogen.dir/ParseCache.txt"
  "tst_widg_zensur_autogen"
  "CMakeFiles/tst_widg_zensur.dir/apps/zensur/tst_widg_zensur.cpp.o"
  "CMakeFiles/tst_widg_zensur.dir/apps/zensur/tst_widg_zensur.cpp.o.d"
  "CMakeFiles/tst_widg_zensur.dir/tst_widg_zensur_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_widg_zensur.dir/tst_widg_zensur_autogen/mocs_compilation.cpp.o.d"
  "tst_widg_zensur"
  "tst_widg_zensur.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_widg_zensur.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
