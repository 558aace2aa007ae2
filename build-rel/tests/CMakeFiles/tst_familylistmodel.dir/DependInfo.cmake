
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/h49/tests/framework/panels/tst_familylistmodel.cpp" "tests/CMakeFiles/tst_familylistmodel.dir/framework/panels/tst_familylistmodel.cpp.o" "gcc" "tests/CMakeFiles/tst_familylistmodel.dir/framework/panels/tst_familylistmodel.cpp.o.d"
  "/work/wt/h49/build-rel/tests/tst_familylistmodel_autogen/mocs_compilation.cpp" "tests/CMakeFiles/tst_familylistmodel.dir/tst_familylistmodel_autogen/mocs_compilation.cpp.o" "gcc" "tests/CMakeFiles/tst_familylistmodel.dir/tst_familylistmodel_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/h49/build-rel/tests/CMakeFiles/tafel_testsupport.dir/DependInfo.cmake"
  "/work/wt/h49/build-rel/src/CMakeFiles/tafelkompass_core.dir/DependInfo.cmake"
  "/work/wt/h49/build-rel/src/CMakeFiles/tafel_xls.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
