# Empty dependencies file for anleitung_renderer.
# This may be replaced when dependencies are built.
