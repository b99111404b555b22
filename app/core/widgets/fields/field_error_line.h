#pragma once

#include <QtCore/QString>

class QLabel;

namespace tarvo {

// The red line under a field, hidden until it has a message.
QLabel* fieldErrorLine(const QString& key);
// Shows the message under its field, or hides the line when there is none.
void showFieldError(QLabel* line, const QString& message);

}  // namespace tarvo
