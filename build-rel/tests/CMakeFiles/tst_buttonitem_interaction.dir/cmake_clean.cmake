file(REMOVE_RECURSE
  "CMakeFiles/tst_buttonitem_interaction_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_buttonitem_interaction_autogen.dir/ParseCache.txt"
  "tst_buttonitem_interaction_autogen"
  "CMakeFiles/tst_buttonitem_interaction.dir/desk/tst_buttonitem_interaction.cpp.o"
  "CMakeFiles/tst_buttonitem_interaction.dir/desk/tst_buttonitem_interaction.cpp.o.d"
  "CMakeFiles/tst_buttonitem_interaction.dir/tst_buttonitem_interaction_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_buttonitem_interaction.dir/tst_buttonitem_interaction_autogen/mocs_compilation.cpp.o.d"
  "tst_buttonitem_interaction"
  "tst_buttonitem_interaction.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_buttonitem_interaction.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
