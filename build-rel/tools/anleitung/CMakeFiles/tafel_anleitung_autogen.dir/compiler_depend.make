# Empty custom commands generated dependencies file for tafel_anleitung_autogen.
# This may be replaced when dependencies are built.
