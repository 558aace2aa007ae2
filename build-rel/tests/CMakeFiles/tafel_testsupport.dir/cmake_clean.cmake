file(REMOVE_RECURSE
  "CMakeFiles/tafel_testsupport_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tafel_testsupport_autogen.dir/ParseCache.txt"
  "tafel_testsupport_autogen"
  "CMakeFiles/tafel_testsupport.dir/support/AppFixture.cpp.o"
  "CMakeFiles/tafel_testsupport.dir/support/AppFixture.cpp.o.d"
  "CMakeFiles/tafel_testsupport.dir/support/DeskFixture.cpp.o"
  "CMakeFiles/tafel_testsupport.dir/support/DeskFixture.cpp.o.d"
  "CMakeFiles/tafel_testsupport.dir/support/FileDialogFixture.cpp.o"
  "CMakeFiles/tafel_testsupport.dir/support/FileDialogFixture.cpp.o.d"
  "CMakeFiles/tafel_testsupport.dir/support/TestApp.cpp.o"
  "CMakeFiles/tafel_testsupport.dir/support/TestApp.cpp.o.d"
  "CMakeFiles/tafel_testsupport.dir/support/TestSupport.cpp.o"
  "CMakeFiles/tafel_testsupport.dir/support/TestSupport.cpp.o.d"
  "CMakeFiles/tafel_testsupport.dir/support/TimetableFixture.cpp.o"
  "CMakeFiles/tafel_testsupport.dir/support/TimetableFixture.cpp.o.d"
  "CMakeFiles/tafel_testsupport.dir/support/XlsReader.cpp.o"
  "CMakeFiles/tafel_testsupport.dir/support/XlsReader.cpp.o.d"
  "CMakeFiles/tafel_testsupport.dir/tafel_testsupport_autogen/mocs_compilation.cpp.o"
  "CMakeFiles/tafel_testsupport.dir/tafel_testsupport_autogen/mocs_compilation.cpp.o.d"
  "libtafel_testsupport.a"
  "libtafel_testsupport.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tafel_testsupport.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
