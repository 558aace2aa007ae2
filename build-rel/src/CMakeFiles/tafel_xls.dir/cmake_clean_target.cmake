file(REMOVE_RECURSE
  "libtafel_xls.a"
)
