/*
 * Defines the model's logging category once; filter rules address it as tafel.model.
 */
#include "model/ModelLogging.h"

Q_LOGGING_CATEGORY(lcModel, "tafel.model")
