file(REMOVE_RECURSE
  "CMakeFiles/tafel_xls.dir/framework/xls/BiffRecord.cpp.o"
  "CMakeFiles/tafel_xls.dir/framework/xls/BiffRecord.cpp.o.d"
  "CMakeFiles/tafel_xls.dir/framework/xls/CompoundFile.cpp.o"
  "CMakeFiles/tafel_xls.dir/framework/xls/CompoundFile.cpp.o.d"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsCell.cpp.o"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsCell.cpp.o.d"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsExpression.cpp.o"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsExpression.cpp.o.d"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsFormulaFactory.cpp.o"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsFormulaFactory.cpp.o.d"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsWorkbook.cpp.o"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsWorkbook.cpp.o.d"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsWorksheet.cpp.o"
  "CMakeFiles/tafel_xls.dir/framework/xls/XlsWorksheet.cpp.o.d"
  "libtafel_xls.a"
  "libtafel_xls.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_xls.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
