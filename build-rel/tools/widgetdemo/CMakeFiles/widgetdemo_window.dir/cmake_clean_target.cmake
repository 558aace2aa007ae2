file(REMOVE_RECURSE
  "libwidgetdemo_window.a"
)
