#include "core/utils/format_error.h"

#include <QtCore/QString>

namespace tarvo {

FormatError::FormatError(const QString& message) : std::runtime_error(message.toStdString()) {}

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
FormatError::~FormatError() = default;

}  // namespace tarvo
