file(REMOVE_RECURSE
  "CMakeFiles/tafel_mainwindowchild_autogen"
  "tafel_mainwindowchild_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tafel_mainwindowchild_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
