# CMake generated Testfile for 
# Source directory: /work/wt/h49
# Build directory: /work/wt/h49/build-rel
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("src")
subdirs("assets")
subdirs("tests")
subdirs("bench")
subdirs("tools")
