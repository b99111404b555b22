#include "core/utils/unsupported_operation_error.h"

#include <QtCore/QString>

namespace tarvo {

UnsupportedOperationError::UnsupportedOperationError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
UnsupportedOperationError::~UnsupportedOperationError() = default;

}  // namespace tarvo
