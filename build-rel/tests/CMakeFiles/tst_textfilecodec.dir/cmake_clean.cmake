file(REMOVE_RECURSE
  "CMakeFiles/tst_textfilecodec_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_textfilecodec_autogen.dir/ParseCache.txt"
  "tst_textfilecodec_autogen"
  "CMakeFiles/tst_textfilecodec.dir/model/tst_textfilecodec.cpp.o"
  "CMakeFiles/tst_textfilecodec.dir/model/tst_textfilecodec.cpp.o.d"
  "CMakeFiles/tst_textfilecodec.dir/tst_textfilecodec_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_textfilecodec.dir/tst_textfilecodec_autogen/mocs_compilation.cpp.o.d"
  "tst_textfilecodec"
  "tst_textfilecodec.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_textfilecodec.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
