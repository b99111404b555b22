#pragma once

#include <QtCore/QString>

class QLineEdit;

namespace tarvo {

// A field for an amount in Egyptian pounds: only the digits 0 to 9 and "." can be typed.
QLineEdit* setupAmountField(const QString& key);

}  // namespace tarvo
