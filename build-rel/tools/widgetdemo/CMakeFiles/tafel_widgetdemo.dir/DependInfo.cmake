
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/h49/tools/widgetdemo/main.cpp" "tools/widgetdemo/CMakeFiles/tafel_widgetdemo.dir/main.cpp.o" "gcc" "tools/widgetdemo/CMakeFiles/tafel_widgetdemo.dir/main.cpp.o.d"
  "/work/wt/h49/build-rel/tools/widgetdemo/tafel_widgetdemo_autogen/mocs_compilation.cpp" "tools/widgetdemo/CMakeFiles/tafel_widgetdemo.dir/tafel_widgetdemo_autogen/mocs_compilation.cpp.o" "gcc" "tools/widgetdemo/CMakeFiles/tafel_widgetdemo.dir/tafel_widgetdemo_autogen/mocs_compilation.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/h49/build-rel/tools/widgetdemo/CMakeFiles/widgetdemo_window.dir/DependInfo.cmake"
  "/work/wt/h49/build-rel/tools/filedialogdemo/CMakeFiles/tafel_filedialogdemo_panel.dir/DependInfo.cmake"
  "/work/wt/h49/build-rel/src/CMakeFiles/tafelkompass_core.dir/DependInfo.cmake"
  "/work/wt/h49/build-rel/src/CMakeFiles/tafel_xls.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
