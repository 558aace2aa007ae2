file(REMOVE_RECURSE
  "CMakeFiles/tst_app_anwesenheit_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_app_anwesenheit_autogen.dir/ParseCache.txt"
  "tst_app_anwesenheit_autogen"
  "CMakeFiles/tst_app_anwesenheit.dir/apps/anwesenheit/tst_app_anwesenheit.cpp.o"
  "CMakeFiles/tst_app_anwesenheit.dir/apps/anwesenheit/tst_app_anwesenheit.cpp.o.d"
  "CMakeFiles/tst_app_anwesenheit.dir/tst_app_anwesenheit_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_app_anwesenheit.dir/tst_app_anwesenheit_autogen/mocs_compilation.cpp.o.d"
  "tst_app_anwesenheit"
  "tst_app_anwesenheit.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_app_anwesenheit.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
