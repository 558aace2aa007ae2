file(REMOVE_RECURSE
  "CMakeFiles/tst_graphicstexteditableitem_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tst_graphicstexteditableitem_autogen.dir/ParseCache.txt"
  "tst_graphicstexteditableitem_autogen"
  "CMakeFiles/tst_graphicstexteditableitem.dir/desk/tst_graphicstexteditableitem.cpp.o"
  "CMakeFiles/tst_graphicstexteditableitem.dir/desk/tst_graphicstexteditableitem.cpp.o.d"
  "CMakeFiles/tst_graphicstexteditableitem.dir/tst_graphicstexteditableitem_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tst_graphicstexteditableitem.dir/tst_graphicstexteditableitem_autogen/mocs_compilation.cpp.o.d"
  "tst_graphicstexteditableitem"
  "tst_graphicstexteditableitem.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tst_graphicstexteditableitem.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
