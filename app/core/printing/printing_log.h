#pragma once

#include <QtCore/QLoggingCategory>

namespace tarvo {

// The debug trail of document generation and preview ("tarvo.printing").
Q_DECLARE_LOGGING_CATEGORY(printingLog)

}  // namespace tarvo
