file(REMOVE_RECURSE
  "libanleitung_renderer.a"
)
