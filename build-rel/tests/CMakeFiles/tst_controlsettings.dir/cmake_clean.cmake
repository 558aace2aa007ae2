file(REMOVE_RECURSE
  "CMakeFiles/tst_controlsettings_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_controlsettings_autogen.dir/ParseCache.txt"
  "tst_controlsettings_autogen"
  "CMakeFiles/tst_controlsettings.dir/tst_controlsettings_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_controlsettings.dir/tst_controlsettings_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_controlsettings.dir/widgets/tst_controlsettings.cpp.o"
  "CMakeFiles/tst_controlsettings.dir/widgets/tst_controlsettings.cpp.o.d"
  "tst_controlsettings"
  "tst_controlsettings.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_controlsettings.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
