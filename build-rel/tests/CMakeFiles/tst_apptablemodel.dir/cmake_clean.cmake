file(REMOVE_RECURSE
  "CMakeFiles/tst_apptablemodel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_apptablemodel_autogen.dir/ParseCache.txt"
  "tst_apptablemodel_autogen"
  "CMakeFiles/tst_apptablemodel.dir/framework/table/tst_apptablemodel.cpp.o"
  "CMakeFiles/tst_apptablemodel.dir/framework/table/tst_apptablemodel.cpp.o.d"
  "CMakeFiles/tst_apptablemodel.dir/tst_apptablemodel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_apptablemodel.dir/tst_apptablemodel_autogen/mocs_compilation.cpp.o.d"
  "tst_apptablemodel"
  "tst_apptablemodel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_apptablemodel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
