#pragma once

#include <QtCore/QString>

namespace tarvo {

// The backend's transition action that moves a support ticket to `status`: "in_progress" is "start",
// "resolved" "resolve", "closed" "close" and "open" "reopen". Any other status throws
// std::invalid_argument before anything is sent.
QString ticketStatusAction(const QString& status);

}  // namespace tarvo
