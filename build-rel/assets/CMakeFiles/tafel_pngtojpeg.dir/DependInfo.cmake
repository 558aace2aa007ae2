
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/h49/assets/PngToJpeg.cpp" "assets/CMakeFiles/tafel_pngtojpeg.dir/PngToJpeg.cpp.o" "gcc" "assets/CMakeFiles/tafel_pngtojpeg.dir/PngToJpeg.cpp.o.d"
  "/work/wt/h49/build-rel/assets/tafel_pngtojpeg_autogen/mocs_compilation.cpp" "assets/CMakeFiles/tafel_pngtojpeg.dir/tafel_pngtojpeg_autogen/mocs_compilation.cpp.o" "gcc" "assets/CMakeFiles/tafel_pngtojpeg.dir/tafel_pngtojpeg_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
