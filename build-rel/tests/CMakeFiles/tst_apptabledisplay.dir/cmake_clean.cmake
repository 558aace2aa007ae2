file(REMOVE_RECURSE
  "CMakeFiles/tst_apptabledisplay_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_apptabledisplay_autogen.dir/ParseCache.txt"
  "tst_apptabledisplay_autogen"
  "CMakeFiles/tst_apptabledisplay.dir/framework/table/tst_apptabledisplay.cpp.o"
  "CMakeFiles/tst_apptabledisplay.dir/framework/table/tst_apptabledisplay.cpp.o.d"
  "CMakeFiles/tst_apptabledisplay.dir/tst_apptabledisplay_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_apptabledisplay.dir/tst_apptabledisplay_autogen/mocs_compilation.cpp.o.d"
  "tst_apptabledisplay"
  "tst_apptabledisplay.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_apptabledisplay.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
