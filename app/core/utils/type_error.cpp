#include "core/utils/type_error.h"

#include <QtCore/QString>

namespace tarvo {

TypeError::TypeError(const QString& message) : std::runtime_error(message.toStdString()) {}

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
TypeError::~TypeError() = default;

}  // namespace tarvo
