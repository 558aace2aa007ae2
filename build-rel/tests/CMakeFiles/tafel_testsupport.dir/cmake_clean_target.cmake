file(REMOVE_RECURSE
  "libtafel_testsupport.a"
)
