/*
 * Defines the lcApp logging category, which Qt filter rules address as tafel.app.
 */
#include "app/AppLogging.h"

Q_LOGGING_CATEGORY(lcApp, "tafel.app")
