/*
 * Defines the logging category that filter rules address as tafel.apps.stundenplan.
 */
#include "apps/stundenplan/StundenplanLogging.h"

Q_LOGGING_CATEGORY(lcStundenplan, "tafel.apps.stundenplan")
