
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/h49/src/framework/xls/BiffRecord.cpp" "src/CMakeFiles/tafel_xls.dir/framework/xls/BiffRecord.cpp.o" "gcc" "src/CMakeFiles/tafel_xls.dir/framework/xls/BiffRecord.cpp.o.d"
  "/work/wt/h49/src/framework/xls/CompoundFile.cpp" "src/CMakeFiles/tafel_xls.dir/framework/xls/CompoundFile.cpp.o" "gcc" "src/CMakeFiles/tafel_xls.dir/framework/xls/CompoundFile.cpp.o.d"
  "/work/wt/h49/src/framework/xls/XlsCell.cpp" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsCell.cpp.o" "gcc" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsCell.cpp.o.d"
  "/work/wt/h49/src/framework/xls/XlsExpression.cpp" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsExpression.cpp.o" "gcc" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsExpression.cpp.o.d"
  "/work/wt/h49/src/framework/xls/XlsFormulaFactory.cpp" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsFormulaFactory.cpp.o" "gcc" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsFormulaFactory.cpp.o.d"
  "/work/wt/h49/src/framework/xls/XlsWorkbook.cpp" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsWorkbook.cpp.o" "gcc" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsWorkbook.cpp.o.d"
  "/work/wt/h49/src/framework/xls/XlsWorksheet.cpp" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsWorksheet.cpp.o" "gcc" "src/CMakeFiles/tafel_xls.dir/framework/xls/XlsWorksheet.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
