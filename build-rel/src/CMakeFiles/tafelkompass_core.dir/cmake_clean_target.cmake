file(REMOVE_RECURSE
  "libtafelkompass_core.a"
)
