#pragma once

#include <QtCore/QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace tarvo {

// The shortest password the account screens accept, counted untrimmed.
constexpr int minimumPasswordLength = 8;

// The fields the account screens share.

// A password-mode, left-to-right field with its key.
QLineEdit* passwordField(const QString& key);
// A left-to-right company-code field whose letters are upper-cased and digits made ASCII as typed.
QLineEdit* companyCodeField(const QString& key, QObject* context);
// The red line under a field, hidden until it has a message.
QLabel* fieldErrorLine(const QString& key);
// Shows the message under its field, or hides the line when there is none.
void showFieldError(QLabel* line, const QString& message);

}  // namespace tarvo
