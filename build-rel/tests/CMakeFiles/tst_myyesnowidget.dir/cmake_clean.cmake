file(REMOVE_RECURSE
  "CMakeFiles/tst_myyesnowidget_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_myyesnowidget_autogen.dir/ParseCache.txt"
  "tst_myyesnowidget_autogen"
  "CMakeFiles/tst_myyesnowidget.dir/tst_myyesnowidget_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_myyesnowidget.dir/tst_myyesnowidget_autogen/mocs_compilation.cpp.o.d"
  "CMakeFiles/tst_myyesnowidget.dir/widgets/tst_myyesnowidget.cpp.o"
  "CMakeFiles/tst_myyesnowidget.dir/widgets/tst_myyesnowidget.cpp.o.d"
  "tst_myyesnowidget"
  "tst_myyesnowidget.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_myyesnowidget.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
