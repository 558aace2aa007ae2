
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/h49/tests/support/AppFixture.cpp" "tests/CMakeFiles/tafel_testsupport.dir/support/AppFixture.cpp.o" "gcc" "tests/CMakeFiles/tafel_testsupport.dir/support/AppFixture.cpp.o.d"
  "/work/wt/h49/tests/support/DeskFixture.cpp" "tests/CMakeFiles/tafel_testsupport.dir/support/DeskFixture.cpp.o" "gcc" "tests/CMakeFiles/tafel_testsupport.dir/support/DeskFixture.cpp.o.d"
  "/work/wt/h49/tests/support/FileDialogFixture.cpp" "tests/CMakeFiles/tafel_testsupport.dir/support/FileDialogFixture.cpp.o" "gcc" "tests/CMakeFiles/tafel_testsupport.dir/support/FileDialogFixture.cpp.o.d"
  "/work/wt/h49/tests/support/TestApp.cpp" "tests/CMakeFiles/tafel_testsupport.dir/support/TestApp.cpp.o" "gcc" "tests/CMakeFiles/tafel_testsupport.dir/support/TestApp.cpp.o.d"
  "/work/wt/h49/tests/support/TestSupport.cpp" "tests/CMakeFiles/tafel_testsupport.dir/support/TestSupport.cpp.o" "gcc" "tests/CMakeFiles/tafel_testsupport.dir/support/TestSupport.cpp.o.d"
  "/work/wt/h49/tests/support/TimetableFixture.cpp" "tests/CMakeFiles/tafel_testsupport.dir/support/TimetableFixture.cpp.o" "gcc" "tests/CMakeFiles/tafel_testsupport.dir/support/TimetableFixture.cpp.o.d"
  "/work/wt/h49/tests/support/XlsReader.cpp" "tests/CMakeFiles/tafel_testsupport.dir/support/XlsReader.cpp.o" "gcc" "tests/CMakeFiles/tafel_testsupport.dir/support/XlsReader.cpp.o.d"
  "/work/wt/h49/build-rel/tests/tafel_testsupport_autogen/mocs_compilation.cpp" "tests/CMakeFiles/tafel_testsupport.dir/tafel_testsupport_autogen/mocs_compilation.cpp.o" "gcc" "tests/CMakeFiles/tafel_testsupport.dir/tafel_testsupport_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/h49/build-rel/src/CMakeFiles/tafelkompass_core.dir/DependInfo.cmake"
  "/work/wt/h49/build-rel/src/CMakeFiles/tafel_xls.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
