tools/anleitung/CMakeFiles/anleitung_renderer.dir/anleitung_renderer_autogen/mocs_compilation.cpp.o: \
 /work/wt/h49/build-rel/tools/anleitung/anleitung_renderer_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
