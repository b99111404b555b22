#pragma once

#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Asks who received the sacks: the trimmed name (possibly empty) on Continue, nothing when cancelled
// or closed another way.
QCoro::Task<std::optional<QString>> askSackRecipient(QWidget* context);

}  // namespace tarvo
