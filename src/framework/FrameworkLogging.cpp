/*
 * Defines the category under which lcFramework messages are filtered: tafel.framework.
 */
#include "framework/FrameworkLogging.h"

Q_LOGGING_CATEGORY(lcFramework, "tafel.framework")
