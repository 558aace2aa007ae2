assets/CMakeFiles/tafel_pngtojpeg.dir/tafel_pngtojpeg_autogen/mocs_compilation.cpp.o: \
 /work/wt/h49/build-rel/assets/tafel_pngtojpeg_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
