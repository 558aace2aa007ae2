/*
 * Defines the logging category tafel.settings, by which its messages can be filtered.
 */
#include "settings/SettingsLogging.h"

Q_LOGGING_CATEGORY(lcSettings, "tafel.settings")
