file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_events_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_events_autogen.dir/ParseCache.txt"
  "tst_mymodel_events_autogen"
  "CMakeFiles/tst_mymodel_events.dir/model/tst_mymodel_events.cpp.o"
  "CMakeFiles/tst_mymodel_events.dir/model/tst_mymodel_events.cpp.o.d"
  "CMakeFiles/tst_mymodel_events.dir/tst_mymodel_events_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_events.dir/tst_mymodel_events_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_events"
  "tst_mymodel_events.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_events.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
