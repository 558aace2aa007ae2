
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/h49/tools/anleitung/AnleitungPdf.cpp" "tools/anleitung/CMakeFiles/anleitung_renderer.dir/AnleitungPdf.cpp.o" "gcc" "tools/anleitung/CMakeFiles/anleitung_renderer.dir/AnleitungPdf.cpp.o.d"
  "/work/wt/h49/build-rel/tools/anleitung/anleitung_renderer_autogen/mocs_compilation.cpp" "tools/anleitung/CMakeFiles/anleitung_renderer.dir/anleitung_renderer_autogen/mocs_compilation.cpp.o" "gcc" "tools/anleitung/CMakeFiles/anleitung_renderer.dir/anleitung_renderer_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
