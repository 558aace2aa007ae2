# CMake generated Testfile for 
# Source directory: /work/wt/h49/tools
# Build directory: /work/wt/h49/build-rel/tools
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("anleitung")
subdirs("beispieldaten")
subdirs("contactsheet")
subdirs("deskdemo")
subdirs("filedialogdemo")
subdirs("widgetdemo")
