file(REMOVE_RECURSE
  "CMakeFiles/tst_fortschrittsdialog_autogen"
  "tst_fortschrittsdialog_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_fortschrittsdialog_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
