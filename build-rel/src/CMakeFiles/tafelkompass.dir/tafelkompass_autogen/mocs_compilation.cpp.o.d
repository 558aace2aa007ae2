src/CMakeFiles/tafelkompass.dir/tafelkompass_autogen/mocs_compilation.cpp.o: \
 /work/wt/h49/build-rel/src/tafelkompass_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
