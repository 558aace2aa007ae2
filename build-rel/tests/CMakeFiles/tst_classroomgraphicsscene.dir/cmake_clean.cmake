file(REMOVE_RECURSE
  "CMakeFiles/tst_classroomgraphicsscene_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_classroomgraphicsscene_autogen.dir/ParseCache.txt"
  "tst_classroomgraphicsscene_autogen"
  "CMakeFiles/tst_classroomgraphicsscene.dir/desk/tst_classroomgraphicsscene.cpp.o"
  "CMakeFiles/tst_classroomgraphicsscene.dir/desk/tst_classroomgraphicsscene.cpp.o.d"
  "CMakeFiles/tst_classroomgraphicsscene.dir/tst_classroomgraphicsscene_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_classroomgraphicsscene.dir/tst_classroomgraphicsscene_autogen/mocs_compilation.cpp.o.d"
  "tst_classroomgraphicsscene"
  "tst_classroomgraphicsscene.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_classroomgraphicsscene.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
