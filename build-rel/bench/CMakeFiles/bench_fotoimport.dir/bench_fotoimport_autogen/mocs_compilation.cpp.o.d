bench/CMakeFiles/bench_fotoimport.dir/bench_fotoimport_autogen/mocs_compilation.cpp.o: \
 /work/wt/h49/build-rel/bench/bench_fotoimport_autogen/mocs_compilation.cpp \
 /usr/include/stdc-predef.h
