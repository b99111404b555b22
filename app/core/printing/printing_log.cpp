/*
 * Defines the logging category that the header declares for printing code.
 */
#include "core/printing/printing_log.h"

namespace tarvo {

Q_LOGGING_CATEGORY(printingLog, "tarvo.printing")

}  // namespace tarvo
