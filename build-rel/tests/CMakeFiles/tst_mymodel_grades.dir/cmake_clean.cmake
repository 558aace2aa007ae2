file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_grades_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_grades_autogen.dir/ParseCache.txt"
  "tst_mymodel_grades_autogen"
  "CMakeFiles/tst_mymodel_grades.dir/model/tst_mymodel_grades.cpp.o"
  "CMakeFiles/tst_mymodel_grades.dir/model/tst_mymodel_grades.cpp.o.d"
  "CMakeFiles/tst_mymodel_grades.dir/tst_mymodel_grades_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_grades.dir/tst_mymodel_grades_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_grades"
  "tst_mymodel_grades.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_grades.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
