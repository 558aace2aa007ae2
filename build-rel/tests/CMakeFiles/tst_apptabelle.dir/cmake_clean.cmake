file(REMOVE_RECURSE
  "CMakeFiles/tst_apptabelle_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_apptabelle_autogen.dir/ParseCache.txt"
  "tst_apptabelle_autogen"
  "CMakeFiles/tst_apptabelle.dir/framework/table/tst_apptabelle.cpp.o"
  "CMakeFiles/tst_apptabelle.dir/framework/table/tst_apptabelle.cpp.o.d"
  "CMakeFiles/tst_apptabelle.dir/tst_apptabelle_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_apptabelle.dir/tst_apptabelle_autogen/mocs_compilation.cpp.o.d"
  "tst_apptabelle"
  "tst_apptabelle.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_apptabelle.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
