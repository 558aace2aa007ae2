file(REMOVE_RECURSE
  "CMakeFiles/tst_familylistmodel_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_familylistmodel_autogen.dir/ParseCache.txt"
  "tst_familylistmodel_autogen"
  "CMakeFiles/tst_familylistmodel.dir/framework/panels/tst_familylistmodel.cpp.o"
  "CMakeFiles/tst_familylistmodel.dir/framework/panels/tst_familylistmodel.cpp.o.d"
  "CMakeFiles/tst_familylistmodel.dir/tst_familylistmodel_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_familylistmodel.dir/tst_familylistmodel_autogen/mocs_compilation.cpp.o.d"
  "tst_familylistmodel"
  "tst_familylistmodel.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_familylistmodel.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
