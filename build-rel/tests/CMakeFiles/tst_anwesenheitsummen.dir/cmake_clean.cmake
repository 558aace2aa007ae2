file(REMOVE_RECURSE
  "CMakeFiles/tst_anwesenheitsummen_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_anwesenheitsummen_autogen.dir/ParseCache.txt"
  "tst_anwesenheitsummen_autogen"
  "CMakeFiles/tst_anwesenheitsummen.dir/apps/anwesenheit/tst_anwesenheitsummen.cpp.o"
  "CMakeFiles/tst_anwesenheitsummen.dir/apps/anwesenheit/tst_anwesenheitsummen.cpp.o.d"
  "CMakeFiles/tst_anwesenheitsummen.dir/tst_anwesenheitsummen_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_anwesenheitsummen.dir/tst_anwesenheitsummen_autogen/mocs_compilation.cpp.o.d"
  "tst_anwesenheitsummen"
  "tst_anwesenheitsummen.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_anwesenheitsummen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
