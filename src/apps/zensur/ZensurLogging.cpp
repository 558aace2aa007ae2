/*
 * Defines the logging category that the grade computation writes its debug messages to.
 */
#include "apps/zensur/ZensurLogging.h"

Q_LOGGING_CATEGORY(lcZensur, "tafel.apps.zensur")
