# Empty custom commands generated dependencies file for anleitung_renderer_autogen.
# This may be replaced when dependencies are built.
