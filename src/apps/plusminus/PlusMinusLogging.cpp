/*
 * Defines the logging category for warnings of the plus/minus code.
 */
#include "apps/plusminus/PlusMinusLogging.h"

Q_LOGGING_CATEGORY(lcPlusMinus, "tafel.apps.plusminus")
