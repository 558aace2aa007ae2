file(REMOVE_RECURSE
  "CMakeFiles/contactsheet"
)

# Per-language clean rules from dependency scanning.
foreach(lang )
  include(CMakeFiles/contactsheet.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
