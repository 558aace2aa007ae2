file(REMOVE_RECURSE
  "CMakeFiles/tst_mymessagebox_seam_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymessagebox_seam_autogen.dir/ParseCache.txt"
  "tst_mymessagebox_seam_autogen"
  "CMakeFiles/tst_mymessagebox_seam.dir/tst_mymessagebox_seam_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymessagebox_seam.dir/tst_mymessagebox_seam_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_mymessagebox_seam.dir/widgets/tst_mymessagebox_seam.cpp.o"
  "CMakeFiles/tst_mymessagebox_seam.dir/widgets/tst_mymessagebox_seam.cpp.o.d"
  "tst_mymessagebox_seam"
  "tst_mymessagebox_seam.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymessagebox_seam.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
