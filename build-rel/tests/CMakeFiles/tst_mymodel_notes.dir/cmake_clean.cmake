file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_notes_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_notes_autogen.dir/ParseCache.txt"
  "tst_mymodel_notes_autogen"
  "CMakeFiles/tst_mymodel_notes.dir/model/tst_mymodel_notes.cpp.o"
  "CMakeFiles/tst_mymodel_notes.dir/model/tst_mymodel_notes.cpp.o.d"
  "CMakeFiles/tst_mymodel_notes.dir/tst_mymodel_notes_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_notes.dir/tst_mymodel_notes_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_notes"
  "tst_mymodel_notes.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_notes.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
