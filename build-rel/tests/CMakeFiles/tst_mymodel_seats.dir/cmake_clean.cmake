file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_seats_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_seats_autogen.dir/ParseCache.txt"
  "tst_mymodel_seats_autogen"
  "CMakeFiles/tst_mymodel_seats.dir/model/tst_mymodel_seats.cpp.o"
  "CMakeFiles/tst_mymodel_seats.dir/model/tst_mymodel_seats.cpp.o.d"
  "CMakeFiles/tst_mymodel_seats.dir/tst_mymodel_seats_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_seats.dir/tst_mymodel_seats_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_seats"
  "tst_mymodel_seats.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_seats.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
