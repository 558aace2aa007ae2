file(REMOVE_RECURSE
  "CMakeFiles/tst_personeintrag_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_personeintrag_autogen.dir/ParseCache.txt"
  "tst_personeintrag_autogen"
  "CMakeFiles/tst_personeintrag.dir/model/tst_personeintrag.cpp.o"
  "CMakeFiles/tst_personeintrag.dir/model/tst_personeintrag.cpp.o.d"
  "CMakeFiles/tst_personeintrag.dir/tst_personeintrag_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_personeintrag.dir/tst_personeintrag_autogen/mocs_compilation.cpp.o.d"
  "tst_personeintrag"
  "tst_personeintrag.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_personeintrag.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
