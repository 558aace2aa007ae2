/*
 * Defines the logging category that filter rules address for the widgets' messages.
 */
#include "widgets/WidgetsLogging.h"

Q_LOGGING_CATEGORY(lcWidgets, "tafel.widgets")
