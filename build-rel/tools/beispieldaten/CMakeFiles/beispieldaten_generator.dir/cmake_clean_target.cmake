file(REMOVE_RECURSE
  "libbeispieldaten_generator.a"
)
