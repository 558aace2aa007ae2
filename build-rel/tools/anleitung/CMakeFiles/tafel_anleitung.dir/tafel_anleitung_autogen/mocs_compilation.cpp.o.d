tools/anleitung/CMakeFiles/tafel_anleitung.dir/tafel_anleitung_autogen/mocs_compilation.cpp.o: \
 /work/wt/h49/build-rel/tools/anleitung/tafel_anleitung_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
