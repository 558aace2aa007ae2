/*
 * Defines "tafel.resources", the category under which the font registration warns.
 */
#include "resources/ResourcesLogging.h"

Q_LOGGING_CATEGORY(lcResources, "tafel.resources")
