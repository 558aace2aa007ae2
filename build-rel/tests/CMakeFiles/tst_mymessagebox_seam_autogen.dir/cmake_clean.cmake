file(REMOVE_RECURSE
  "CMakeFiles/tst_mymessagebox_seam_autogen"
  "tst_mymessagebox_seam_autogen/mocs_compilation.cpp"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/tst_mymessagebox_seam_autogen.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
