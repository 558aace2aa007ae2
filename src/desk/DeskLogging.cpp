/*
 * Defines the category lcDesk, whose messages are filtered as tafel.desk.
 */
#include "desk/DeskLogging.h"

Q_LOGGING_CATEGORY(lcDesk, "tafel.desk")
