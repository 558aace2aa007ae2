file(REMOVE_RECURSE
  "CMakeFiles/tst_apptabletoolbar_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_apptabletoolbar_autogen.dir/ParseCache.txt"
  "tst_apptabletoolbar_autogen"
  "CMakeFiles/tst_apptabletoolbar.dir/framework/table/tst_apptabletoolbar.cpp.o"
  "CMakeFiles/tst_apptabletoolbar.dir/framework/table/tst_apptabletoolbar.cpp.o.d"
  "CMakeFiles/tst_apptabletoolbar.dir/tst_apptabletoolbar_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_apptabletoolbar.dir/tst_apptabletoolbar_autogen/mocs_compilation.cpp.o.d"
  "tst_apptabletoolbar"
  "tst_apptabletoolbar.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_apptabletoolbar.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
