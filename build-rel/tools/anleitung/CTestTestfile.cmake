# CMake generated Testfile for 
# Source directory: /work/wt/h49/tools/anleitung
# Build directory: /work/wt/h49/build-rel/tools/anleitung
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
