file(REMOVE_RECURSE
  "CMakeFiles/tst_vorfalledit_alternativsitzplan_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_vorfalledit_alternativsitzplan_autogen.dir/ParseCache.txt"
  "tst_vorfalledit_alternativsitzplan_autogen"
  "CMakeFiles/tst_vorfalledit_alternativsitzplan.dir/apps/sitzplan/tst_vorfalledit_alternativsitzplan.cpp.o"
  "CMakeFiles/tst_vorfalledit_alternativsitzplan.dir/apps/sitzplan/tst_vorfalledit_alternativsitzplan.cpp.o.d"
  "CMakeFiles/tst_vorfalledit_alternativsitzplan.dir/tst_vorfalledit_alternativsitzplan_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_vorfalledit_alternativsitzplan.dir/tst_vorfalledit_alternativsitzplan_autogen/mocs_compilation.cpp.o.d"
  "tst_vorfalledit_alternativsitzplan"
  "tst_vorfalledit_alternativsitzplan.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_vorfalledit_alternativsitzplan.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
