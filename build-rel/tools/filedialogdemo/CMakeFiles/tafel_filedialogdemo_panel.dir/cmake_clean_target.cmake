file(REMOVE_RECURSE
  "libtafel_filedialogdemo_panel.a"
)
