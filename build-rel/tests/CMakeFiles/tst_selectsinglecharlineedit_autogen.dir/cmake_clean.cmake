file(REMOVE_RECURSE
  "CMakeFiles/tst_selectsinglecharlineedit_autogen"
  "tst_selectsinglecharlineedit_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_selectsinglecharlineedit_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
