/*
 * Defines the logging category that receives the homework code's warnings.
 */
#include "apps/hausaufgaben/HausaufgabenLogging.h"

Q_LOGGING_CATEGORY(lcHausaufgaben, "tafel.apps.hausaufgaben")
