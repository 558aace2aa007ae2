file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_departures_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_departures_autogen.dir/ParseCache.txt"
  "tst_mymodel_departures_autogen"
  "CMakeFiles/tst_mymodel_departures.dir/model/tst_mymodel_departures.cpp.o"
  "CMakeFiles/tst_mymodel_departures.dir/model/tst_mymodel_departures.cpp.o.d"
  "CMakeFiles/tst_mymodel_departures.dir/tst_mymodel_departures_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_departures.dir/tst_mymodel_departures_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_departures"
  "tst_mymodel_departures.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_departures.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
