file(REMOVE_RECURSE
  "CMakeFiles/tst_sitzplanalternative_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_sitzplanalternative_autogen.dir/ParseCache.txt"
  "tst_sitzplanalternative_autogen"
  "CMakeFiles/tst_sitzplanalternative.dir/model/tst_sitzplanalternative.cpp.o"
  "CMakeFiles/tst_sitzplanalternative.dir/model/tst_sitzplanalternative.cpp.o.d"
  "CMakeFiles/tst_sitzplanalternative.dir/tst_sitzplanalternative_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_sitzplanalternative.dir/tst_sitzplanalternative_autogen/mocs_compilation.cpp.o.d"
  "tst_sitzplanalternative"
  "tst_sitzplanalternative.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_sitzplanalternative.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
