file(REMOVE_RECURSE
  "CMakeFiles/tst_myschedmodel_texts_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myschedmodel_texts_autogen.dir/ParseCache.txt"
  "tst_myschedmodel_texts_autogen"
  "CMakeFiles/tst_myschedmodel_texts.dir/model/tst_myschedmodel_texts.cpp.o"
  "CMakeFiles/tst_myschedmodel_texts.dir/model/tst_myschedmodel_texts.cpp.o.d"
  "CMakeFiles/tst_myschedmodel_texts.dir/tst_myschedmodel_texts_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myschedmodel_texts.dir/tst_myschedmodel_texts_autogen/mocs_compilation.cpp.o.d"
  "tst_myschedmodel_texts"
  "tst_myschedmodel_texts.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myschedmodel_texts.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
