/*
 * Defines the logging category lcImport, which filter rules address as tafel.import.
 */
#include "import/ImportLogging.h"

Q_LOGGING_CATEGORY(lcImport, "tafel.import")
