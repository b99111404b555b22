#include "core/utils/state_error.h"

#include <QtCore/QString>

namespace tarvo {

StateError::StateError(const QString& message) : std::runtime_error(message.toStdString()) {}

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
StateError::~StateError() = default;

}  // namespace tarvo
