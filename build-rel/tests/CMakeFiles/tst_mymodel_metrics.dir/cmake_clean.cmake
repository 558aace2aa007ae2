file(REMOVE_RECURSE
  "CMakeFiles/tst_mymodel_metrics_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_mymodel_metrics_autogen.dir/ParseCache.txt"
  "tst_mymodel_metrics_autogen"
  "CMakeFiles/tst_mymodel_metrics.dir/model/tst_mymodel_metrics.cpp.o"
  "CMakeFiles/tst_mymodel_metrics.dir/model/tst_mymodel_metrics.cpp.o.d"
  "CMakeFiles/tst_mymodel_metrics.dir/tst_mymodel_metrics_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_mymodel_metrics.dir/tst_mymodel_metrics_autogen/mocs_compilation.cpp.o.d"
  "tst_mymodel_metrics"
  "tst_mymodel_metrics.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_mymodel_metrics.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
