#pragma once

#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Asks to approve or reject one join request with an optional note of at most 300 characters; the note
// as typed when confirmed, nothing when cancelled or dismissed.
QCoro::Task<std::optional<QString>> askJoinRequestReview(QWidget* context, bool approve);

}  // namespace tarvo
