file(REMOVE_RECURSE
  "CMakeFiles/tst_importlook_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_importlook_autogen.dir/ParseCache.txt"
  "tst_importlook_autogen"
  "CMakeFiles/tst_importlook.dir/import/tst_importlook.cpp.o"
  "CMakeFiles/tst_importlook.dir/import/tst_importlook.cpp.o.d"
  "CMakeFiles/tst_importlook.dir/tst_importlook_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_importlook.dir/tst_importlook_autogen/mocs_compilation.cpp.o.d"
  "tst_importlook"
  "tst_importlook.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_importlook.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
