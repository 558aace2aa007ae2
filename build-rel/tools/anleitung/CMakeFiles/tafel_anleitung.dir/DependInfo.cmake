
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/h49/tools/anleitung/main.cpp" "tools/anleitung/CMakeFiles/tafel_anleitung.dir/main.cpp.o" "gcc" "tools/anleitung/CMakeFiles/tafel_anleitung.dir/main.cpp.o.d"
  "/work/wt/h49/build-rel/tools/anleitung/tafel_anleitung_autogen/mocs_compilation.cpp" "tools/anleitung/CMakeFiles/tafel_anleitung.dir/tafel_anleitung_autogen/mocs_compilation.cpp.o" "gcc" "tools/anleitung/CMakeFiles/tafel_anleitung.dir/tafel_anleitung_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/h49/build-rel/tools/anleitung/CMakeFiles/anleitung_renderer.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
