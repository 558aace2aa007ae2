src/CMakeFiles/tafelkompass_core.dir/tafelkompass_core_autogen/SJXSJH4ZS2/qrc_fonts.cpp.o: \
 /work/wt/h49/build-rel/src/tafelkompass_core_autogen/SJXSJH4ZS2/qrc_fonts.cpp \
 /usr/include/stdc-predef.h
